/*
 * Checks that records written to disk in a binary format come back equal, and that damaged data is
 * reported only as a format error. Two small records describe their own members, and the fixture
 * supplies a filled Race and a path in a temporary folder where nothing exists until a test writes
 * it. Two tests go through the file calls, one of them on bytes typed by hand. The last one calls
 * the decode and unpack steps directly on altered copies.
 */
#include "foundation/serializer/binary_serializer.h"

#include <gtest/gtest.h>

#include "platform/core/temporary_folder.h"

namespace voidlark {
namespace {

using namespace std::string_literals;

struct Lap {
  static constexpr std::string_view kStoredName = "Lap";
  // With auto& self the same list binds to a const record as well as to a mutable one, so writing
  // and reading cannot disagree about names or order.
  static void Members(auto& self, auto& member) {
    member("n", self.number);
    member("id", self.id);
  }
  bool operator==(const Lap&) const = default;

  int number = 0;
  std::string id;
};

struct Race {
  enum class Result { None = -1, Won };

  static constexpr std::string_view kStoredName = "Race";
  static void Members(auto& self, auto& member) {
    member("laps", self.laps);
    member("times", self.times);
    member("result", self.result);
    member("ranked", self.ranked);
  }
  bool operator==(const Race&) const = default;

  std::vector<Lap> laps;
  std::vector<float> times;
  Result result = Result::Won;
  bool ranked = false;
};

class BinarySerializerTest : public testing::Test {
 protected:
  // The values reach past the simple cases: 300 characters need more than one byte for the length,
  // and the enum value is negative.
  const Race race{{{1, "first"}, {2, std::string(300, 'x')}}, {1.5f, 2}, Race::Result::None, true};
  TemporaryFolder folder;
  // Must stay below folder, since members are initialized in the order of their declaration.
  const std::filesystem::path file = folder.path() / "race.dat";
};

TEST_F(BinarySerializerTest, ARecordComesBackOnlyAsItsOwnType) {
  // Nothing has been written yet, so a missing file has to give the same exception as a wrong
  // type.
  EXPECT_THROW(BinarySerializer::Deserialize<Race>(file), nrbf::FormatError);
  BinarySerializer::Serialize(race, file);
  EXPECT_EQ(BinarySerializer::Deserialize<Race>(file), race);
  EXPECT_THROW(BinarySerializer::Deserialize<Lap>(file), nrbf::FormatError);
}

TEST_F(BinarySerializerTest, ReadsAStreamSpelledOutByHand) {
  // The s suffix keeps the zero bytes. As a plain literal the text would end at its very first
  // byte.
  ReplaceFile(file,
              "\x00\x07\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"  // header, root 7
              "\x0c\x02\0\0\0\x01L"                               // library 2
              "\x05\x07\0\0\0\x03Lap\x02\0\0\0\x01n\x02id"        // class, two members
              "\x00\x01\x08\x02\0\0\0"                            // Int32 and String; library 2
              "\x2a\0\0\0\x06\x03\0\0\0\x02ok"                    // 42; a string in place
              "\x0b"s);
  EXPECT_EQ(BinarySerializer::Deserialize<Lap>(file), (Lap{42, "ok"}));
}

TEST_F(BinarySerializerTest, DamageGivesAnErrorAndNothingWorse) {
  BinarySerializer::Serialize(race, file);
  const std::string bytes = ReadFile(file).value();
  // Tries the lengths from 0 to one byte short of the whole, so even losing just the last byte
  // must be noticed.
  for (size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_THROW(nrbf::Decode(bytes.substr(0, i)), nrbf::FormatError) << "cut at " << i;
    for (const char junk : {'\0', '\x01', '\x7f', '\xff'}) {
      std::string damaged = bytes;
      damaged[i] = junk;
      try {
        Race read;
        // A changed stream may still decode to a graph without objects, and then there is no
        // record 1 to unpack.
        if (const nrbf::Graph graph = nrbf::Decode(damaged); !graph.empty())
          nrbf::Unpack(graph, nrbf::Reference{1}, read);
      } catch (const nrbf::FormatError&) {
        // The format has no checksum, so a changed number may pass; any other exception fails the test.
      }
    }
  }
}

}  // namespace
}  // namespace voidlark
