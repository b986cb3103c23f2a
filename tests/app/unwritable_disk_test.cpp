// A disk that is full or read-only when the game starts: the game says so in one line rather than as SQLite's "disk I/O
// error", and once there is room again the profile is as it was. It needs a small disk of its own, which only a
// machine that lets the tests mount one gives.
#include <gmock/gmock.h>
#include <sys/mount.h>

#include "platform/core/temporary_folder.h"
#include "platform/storage/files.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

using testing::HasSubstr;

class UnwritableDisk : public testing::Test {
 protected:
  void SetUp() override {
    create_directories(disk_);
    if (mount("voidlark-test", disk_.c_str(), "tmpfs", 0, "size=4m") != 0) GTEST_SKIP() << "cannot mount a disk here";
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(disk_.c_str(), MNT_DETACH);
  }

  void Remount(unsigned long flags) {
    ASSERT_EQ(mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT | flags, nullptr), 0);
  }

  Played Play(const char* script) {
    return PlayQuietly({.data_dir = disk_ / "data"}, WriteScript(folder_.path() / "script.play", script));
  }

  const TemporaryFolder folder_;
  const std::filesystem::path disk_ = folder_.path() / "disk";
  bool mounted_ = false;
};

TEST_F(UnwritableDisk, TheGameSaysWhatIsWrongAndKeepsTheProfile) {
  ASSERT_TRUE(Play("include @/steps/home.steps\nwait 3\nquit\nset Coins 4242\n").passed);
  const std::filesystem::path filler = disk_ / "filler";
  const auto fill = [&] {
    // Writes until the disk refuses.
    std::FILE* file = std::fopen(filler.c_str(), "wb");
    const std::string block(1 << 16, 'x');
    while (std::fwrite(block.data(), block.size(), 1, file) == 1 && std::fflush(file) == 0) {
    }
    std::fclose(file);
  };
  const auto empty = [&] { std::filesystem::remove(filler); };
  const struct {
    const char* disk;
    std::function<void()> spoil, mend;
    const char* refusal;
  } cases[] = {
      {"full", fill, empty, "cannot be written: the disk is full"},
      {"full, with the device's identifier lost",
       [&] {
         std::filesystem::remove(disk_ / "data" / "device.id");
         fill();
       },
       empty, "device.id: the disk is full"},
      {"read-only", [&] { Remount(MS_RDONLY); }, [&] { Remount(0); }, "cannot use the data folder"},
  };
  for (const auto& [disk, spoil, mend, refusal] : cases) {
    SCOPED_TRACE(disk);
    spoil();
    const Played refused = Play("launch\n");
    EXPECT_FALSE(refused.passed);
    EXPECT_THAT(refused.output, HasSubstr(refusal));
    EXPECT_THAT(refused.output,
                HasSubstr(std::string_view(disk).starts_with("full") ? "the disk is full" : "the disk is read-only"));
    // In the player's words alone, not in the system's as well.
    for (const char* words : {"I/O error", "No space left", "Read-only file system"}) {
      EXPECT_THAT(refused.output, testing::Not(HasSubstr(words)));
    }
    mend();
    const Played opened = Play("expect key Coins 4242\nlaunch\nexpect object Home within 10\n");
    EXPECT_TRUE(opened.passed) << opened.output;
  }
}

}  // namespace
}  // namespace voidlark
