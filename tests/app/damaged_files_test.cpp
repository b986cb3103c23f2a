// Every file of the data folder damaged in turn: the game goes on with a default or says clearly what is wrong, and
// never crashes or loses the profile.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/temporary_folder.h"
#include "platform/storage/files.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

using testing::HasSubstr;

/// A pilot with a PvP match behind them, so that every file the game keeps exists.
constexpr const char* kLivedIn = R"(
include @/steps/everything_open.steps
include @/steps/home.steps
quit
set Coins 4242
ads off
launch
include @/steps/duel.steps
quit
)";

/// Reads every file again: the profile and settings at launch, the server's data at login, the statistics in a match.
constexpr const char* kVisit = R"(
ads off
launch
expect scene Main within 15
wait 3
tap? CloseButton within 1
include @/steps/duel.steps
wait 5
quit
)";

constexpr const char* kProfileKept = "expect key Coins 4242\n";

enum class Damage { Garbage, Truncated, Empty, Scrambled, Nonsense, SelfAlias, NestedAliases, Huge, Folder };
constexpr const char* kDamages[] = {"garbage",      "truncated",      "empty", "scrambled", "nonsense",
                                    "a self alias", "nested aliases", "huge",  "a folder"};

/// Nine of nine of nine... of a short list: a few hundred bytes that stand for more than memory holds.
std::string NestedAliases() {
  std::string yaml = "a0: &a0 [lark, lark, lark, lark, lark, lark, lark, lark, lark]\n";
  for (int level = 1; level < 12; ++level) {
    yaml += fmt::format("a{}: &a{} [", level, level);
    for (int i = 0; i < 9; ++i) yaml += fmt::format("{}*a{}", i ? ", " : "", level - 1);
    yaml += "]\n";
  }
  return yaml;
}

void Spoil(const std::filesystem::path& file, Damage damage) {
  std::string bytes = ReadFile(file).value_or("");
  // A file where a folder should be.
  if (is_directory(file)) std::filesystem::remove_all(file);
  switch (damage) {
    case Damage::Garbage:
      bytes.clear();
      for (uint32_t x = 1; bytes.size() < 4096; x = x * 1103515245 + 12345) bytes += static_cast<char>(x >> 16);
      break;
    case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
    case Damage::Empty: bytes.clear(); break;
    case Damage::Nonsense: bytes = "online: {timeoutSeconds: .nan, server: 12}\nads: [1, 2]\n"; break;
    case Damage::SelfAlias: bytes = "a: &a [*a]\n"; break;
    case Damage::NestedAliases: bytes = NestedAliases(); break;
    case Damage::Huge: bytes = "online: {loginPrefix: [" + std::string(1 << 20, '1') + "]}\n"; break;
    case Damage::Scrambled:
      for (size_t i = bytes.size() / 3; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(~bytes[i]);
      break;
    case Damage::Folder:
      // Neither readable nor writable as a file, even by the superuser.
      std::filesystem::remove_all(file);
      std::filesystem::create_directories(file / "in the way");
      return;
  }
  ReplaceFile(file, bytes);
}

class DamagedFiles : public testing::Test {
 protected:
  void SetUp() override {
    visit = WriteScript(folder.path() / "visit.play", kVisit);
    kept = WriteScript(folder.path() / "kept.play", kProfileKept);
    ASSERT_TRUE(Play(lived_in, WriteScript(folder.path() / "lived_in.play", kLivedIn)).passed);
    ReplaceFile(lived_in / "settings.yaml", "online: {timeoutSeconds: 5}\n");
  }

  static Played Play(const std::filesystem::path& data, const std::vector<playtest::Line>& script) {
    return PlayQuietly({.data_dir = data}, script);
  }

  const TemporaryFolder folder;
  const std::filesystem::path lived_in = folder.path() / "lived_in";
  std::vector<playtest::Line> visit, kept;
};

TEST_F(DamagedFiles, TheGameGoesOnOrSaysWhyAndKeepsTheProfile) {
  // An empty refusal plays on; otherwise the game must refuse to start, with a line that says this.
  const struct {
    const char* file;
    Damage damage;
    const char* refusal = "";
  } cases[] = {
      {"profile.db", Damage::Garbage},
      {"profile.db", Damage::Truncated},
      {"profile.db", Damage::Empty},
      {"profile.db", Damage::Scrambled},
      {"profile.db", Damage::Folder, "cannot read the profile"},
      {"profile.backup.db", Damage::Garbage},
      {"profile.backup.db", Damage::Folder},
      {"settings.yaml", Damage::Garbage, "settings.yaml"},
      {"settings.yaml", Damage::Truncated, "settings.yaml"},
      {"settings.yaml", Damage::Nonsense, "settings.yaml:1: expected a number"},
      {"settings.yaml", Damage::SelfAlias, "settings.yaml:1: anchors (&) and aliases (*) are not allowed"},
      {"settings.yaml", Damage::NestedAliases, "settings.yaml:1: anchors (&) and aliases (*) are not allowed"},
      {"settings.yaml", Damage::Huge, "settings.yaml: is larger than 16 KB"},
      {"settings.yaml", Damage::Folder, "settings.yaml: is not a file"},
      {"PvpStatistics.dat", Damage::Garbage},
      {"PvpStatistics.dat", Damage::Truncated},
      {"PvpStatistics.dat", Damage::Scrambled},
      {"PvpStatistics.dat", Damage::Folder},
      {"analytics.log", Damage::Garbage},
      {"analytics.log", Damage::Folder},
      {"apilog.txt", Damage::Garbage},
      {"apilog.txt", Damage::Folder},
      {"device.id", Damage::Garbage},
      {"device.id", Damage::Empty},
      {"device.id", Damage::Folder, "device.id is in the way: it should be a file, and is not"},
      {"sealing.key", Damage::Truncated},
      {"sealing.key", Damage::Folder, "sealing.key is in the way: it should be a file, and is not"},
      {"server/server.db", Damage::Garbage},
      {"server/server.db", Damage::Truncated},
      {"server/server.db", Damage::Empty},
      {"server/server.db", Damage::Scrambled},
      {"server", Damage::Garbage, "server"},
  };
  int number = 0;
  for (const auto& [file, damage, refusal] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", file, kDamages[static_cast<int>(damage)]));
    const std::filesystem::path data = folder.path() / fmt::format("case{}", ++number);
    std::filesystem::copy(lived_in, data, std::filesystem::copy_options::recursive);
    Spoil(data / file, damage);
    const Played played = Play(data, visit);
    if (*refusal == '\0') {
      EXPECT_TRUE(played.passed) << played.output;
    } else {
      EXPECT_FALSE(played.passed);
      EXPECT_THAT(played.output, HasSubstr(refusal));
      EXPECT_THAT(played.output, testing::Not(HasSubstr("crashed")));
      // Once the player has mended what was named, the profile is as it was.
      std::filesystem::remove_all(data / file);
      if (exists(lived_in / file)) std::filesystem::copy(lived_in / file, data / file);
    }
    const Played opened = Play(data, kept);
    EXPECT_TRUE(opened.passed) << opened.output;
  }
}

}  // namespace
}  // namespace voidlark
