// Values in the player's settings.yaml that the game would otherwise take as some other number, or that would leave
// it unable ever to log in: each stops the start with one line that names it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/temporary_folder.h"
#include "platform/storage/files.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

using testing::HasSubstr;

TEST(SettingsValues, AValueTheGameCannotKeepStopsTheStartWithOneLine) {
  const struct {
    std::string settings;
    const char* refusal;
  } cases[] = {
      {"remote: {Adv_base_reward: 3000000000}", "settings.yaml:1: expected a whole number, found 3000000000"},
      {"remote: {Adv_base_reward: 1500.5}", "settings.yaml:1: expected a whole number, found 1500.5"},
      {"online: {timeoutSeconds: 1e39}", "settings.yaml:1: expected a smaller number, found 1e39"},
      {"online: {loginPrefix: " + std::string(65, 'x') + "}", "loginPrefix must be at most 64 bytes long"},
      // Within bounds, each of them starts.
      {"remote: {Adv_base_reward: 2147483647}\nonline: {timeoutSeconds: 600, loginPrefix: " + std::string(64, 'x') +
           "}",
       nullptr},
  };
  const TemporaryFolder folder;
  const auto script = WriteScript(folder.path() / "start.play", "include @/steps/home.steps\n");
  int number = 0;
  for (const auto& [settings, refusal] : cases) {
    SCOPED_TRACE(settings.substr(0, 60));
    const std::filesystem::path data = folder.path() / fmt::format("case{}", ++number);
    create_directories(data);
    ReplaceFile(data / "settings.yaml", settings + "\n");
    const Played played = PlayQuietly({.data_dir = data}, script);
    if (!refusal) {
      EXPECT_TRUE(played.passed) << played.output;
      continue;
    }
    EXPECT_FALSE(played.passed);
    EXPECT_THAT(played.output, HasSubstr(refusal));
  }
}

}  // namespace
}  // namespace voidlark
