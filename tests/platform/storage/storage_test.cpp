/*
 * Checks that saved values survive restarts, sudden exits, damaged files and a full disk. The
 * tests work in a temporary folder, and those about values play a launch by making a Prefs object
 * and letting it go; the static Prefs functions act on the one that lives. Failures are made for
 * real: by overwriting the profile, by limiting the file size of the process, or by ending a child
 * process in the middle of a frame.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

using testing::HasSubstr;
using testing::Optional;

class StorageTest : public testing::Test {
 protected:
  void StoreCoins(int coins) {
    const Prefs prefs(folder_);
    Prefs::SetInt("Coins", coins);
  }

  /// No file can grow while this lives.
  struct FullDisk {
    rlimit before{};
    FullDisk() {
      // Writing past the limit raises this signal, which ends the process by default; when it is
      // ignored, the write fails with an error instead.
      std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &before);
      // Only the soft limit drops to 0. The hard limit stays, since a process without privileges
      // could not raise it again.
      const rlimit none{0, before.rlim_max};
      setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
  };

  // Must stay first: members are initialized in order, and both paths below come from it.
  const TemporaryFolder temporary_;
  const std::filesystem::path folder_ = temporary_.path();
  const std::filesystem::path profile_ = folder_ / "profile.db";
};

TEST_F(StorageTest, KeysKeepTheirTypeAndPresenceAcrossLaunches) {
  StoreCoins(5);
  {
    const Prefs prefs(folder_);
    Prefs::DeleteAll();
    Prefs::SetInt("zero", 0);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
  }
  const Prefs prefs(folder_);
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("digits", "whole", "zero"));
  EXPECT_EQ(Prefs::GetInt("zero", 9), 0);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  EXPECT_EQ(Prefs::GetString("digits"), "12");
  // Stored as text, so reading it as a number gives the default 9 and not 12.
  EXPECT_EQ(Prefs::GetInt("digits", 9), 9);
  EXPECT_FALSE(Prefs::TakeNotice());
}

TEST_F(StorageTest, AFrameIsStoredWholeOrNotAtAll) {
  const auto buy_twice_and_die = [&] {
    Engine engine({.data_folder = folder_});
    for (const int ships : {1, 2}) {
      Prefs::SetInt("Coins", 100 - 30 * ships);
      Prefs::Save();
      // Ends without destructors and before the frame does, so coins of 40 are never stored
      // despite Save: what remains is the first frame's 100 - 30 = 70 with 1 ship.
      if (ships == 2) std::_Exit(0);
      Prefs::SetInt("Ships", ships);
      engine.Frame();
    }
  };
  StoreCoins(100);
  EXPECT_EXIT(buy_twice_and_die(), testing::ExitedWithCode(0), "");
  const Prefs prefs(folder_);
  EXPECT_EQ(Prefs::GetInt("Coins"), 70);
  EXPECT_EQ(Prefs::GetInt("Ships"), 1);
}

TEST_F(StorageTest, ADamagedProfileIsSetAsideAndTheLastGoodCopyRestored) {
  StoreCoins(42);
  const std::string sound = ReadFile(profile_).value();
  // Plain text, an empty file, one cut short, and one that keeps only its first 4096 bytes.
  const std::string damages[] = {"not a database at all", "", sound.substr(0, sound.size() - 3000),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};
  int number = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(++number);
    ReplaceFile(profile_, damage);
    const Prefs prefs(folder_);
    EXPECT_EQ(Prefs::GetInt("Coins"), 42);
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("restored")));
    EXPECT_EQ(ReadFile(folder_ / ("profile.db.damaged-" + std::to_string(number))), damage);
  }

  // With the backup damaged as well nothing can be restored, so the game starts anew and says so.
  ReplaceFile(profile_, damages[0]);
  ReplaceFile(folder_ / "profile.backup.db", damages[0]);
  const Prefs prefs(folder_);
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("new game")));
}

TEST_F(StorageTest, AFailedSaveIsReportedOnceKeptAndTriedAgain) {
  StoreCoins(1);
  {
    Prefs prefs(folder_);
    {
      const FullDisk full;
      Prefs::SetInt("Coins", 2);
      Prefs::Save();
      // Ten frames of failure must give one notice, not ten.
      for (int second = 0; second < 10; ++second) prefs.EndFrame(1);
    }
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("cannot be saved")));
    EXPECT_FALSE(Prefs::TakeNotice());
    prefs.EndFrame(10);
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("has been saved")));
  }
  const Prefs prefs(folder_);
  EXPECT_EQ(Prefs::GetInt("Coins"), 2);
}

TEST_F(StorageTest, AFileThatCannotBeReplacedKeepsItsBytes) {
  ReplaceFile(folder_ / "file", "old");
  {
    const FullDisk full;
    EXPECT_THROW(ReplaceFile(folder_ / "file", "new"), std::system_error);
  }
  EXPECT_EQ(ReadFile(folder_ / "file"), "old");
}

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  {
    const DataFolder first(folder_);
    EXPECT_THAT([&] { DataFolder second(folder_); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(DataFolder{folder_});
}

TEST_F(StorageTest, ADataFolderThatCannotBeMadeIsNamed) {
  ReplaceFile(folder_ / "file", "");
  // One path is itself a file, the other lies beneath a file; neither can become a folder.
  for (const std::filesystem::path& place : {folder_ / "file", folder_ / "file" / "voidlark"}) {
    EXPECT_THAT([&] { DataFolder unusable(place); },
                testing::ThrowsMessage<std::system_error>(HasSubstr("cannot use the data folder " + place.string())));
  }
}

}  // namespace
}  // namespace voidlark
