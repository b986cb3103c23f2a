/*
 * Launches the game on a profile file that holds only a word of text, and looks at the screen
 * twice to see the notice come and go.
 */
#include <gmock/gmock.h>

#include "platform/core/temporary_folder.h"
#include "platform/storage/files.h"
#include "playtest/device.h"
#include "playtest/screen.h"

namespace voidlark {
namespace {

using testing::HasSubstr;

TEST(ProfileNoticesTest, ThePlayerIsToldOfADamagedProfileForAWhile) {
  const TemporaryFolder folder;
  ReplaceFile(folder.path() / "profile.db", "rubbish");
  playtest::Device device({.data_dir = folder.path()}, 1);
  device.Launch();
  device.Play(5);
  EXPECT_THAT(playtest::DescribeScreen(), HasSubstr("Your saved game was damaged"));
  // The notice may vanish anywhere between the two looks, at 5 and 10 of played time.
  device.Play(5);
  EXPECT_THAT(playtest::DescribeScreen(), testing::Not(HasSubstr("damaged")));
}

}  // namespace
}  // namespace voidlark
