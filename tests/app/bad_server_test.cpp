// The whole game, from its first scene to the menu, with a server that is of no use.
#include <gmock/gmock.h>

#include "online/clock/server_clock.h"
#include "online/user/user_manager.h"
#include "platform/core/temporary_folder.h"
#include "platform/storage/files.h"
#include "playtest/commands.h"
#include "playtest/device.h"
#include "support/test_servers.h"

namespace voidlark {
namespace {

constexpr const char* kVisitToTheMenu = R"(
set UserName "Tester"
set Inventory_startShip1 0
launch
expect object Home within 5
expect no object LoadingScreen within 1
focus off
wait 30
focus on
expect no object BlockingScreen within 1
tap OptionsButton
expect state SettingPopup within 1
wait 4
)";

void ExpectAUsableMenu(const std::string& server) {
  const TemporaryFolder folder;
  ReplaceFile(folder.path() / "settings.yaml", "online: {timeoutSeconds: 0.3}");
  ReplaceFile(folder.path() / "visit.play", kVisitToTheMenu);
  playtest::Device device({.data_dir = folder.path(), .server = server}, 1);
  for (const playtest::Line& line : playtest::ReadScript(folder.path() / "visit.play")) {
    ASSERT_NO_THROW(playtest::RunCommand(device, line)) << line.text;
  }
  EXPECT_FALSE(UserManager::IsLoggedIn());
  // No refresh succeeded, so the clock has counted the time without focus by itself.
  EXPECT_NEAR((DateTime::Now() - ServerClock::CurrentServerTime()).ticks(), 0, TimeSpan::FromSeconds(1).ticks());
}

TEST(BadServer, ADeadPortLeavesTheMenuUsable) { ExpectAUsableMenu(kDeadServerUrl); }

TEST(BadServer, SilenceLeavesTheMenuUsable) { ExpectAUsableMenu(SilentServer().url()); }

TEST(BadServer, GarbageLeavesTheMenuUsable) {
  const ScriptedServer server([](const HttpRequest&) { return HttpReply{200, "<html>\xff{\"time\":"}; });
  ExpectAUsableMenu(server.url());
}

}  // namespace
}  // namespace voidlark
