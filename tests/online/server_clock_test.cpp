#include "online/clock/server_clock.h"

#include "modes/quick_battle_controller.h"
#include "online/clock/server_time_monitor.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

const DateTime kSundayNight(2024, 3, 10, 23, 30, 0, DateTime::Kind::Utc);

/// Drives the clock as the menu controller does.
class ClockMenu : public Component, public ServerClock {
 public:
  std::optional<bool> synchronizedDuringHook;
  bool opened = false;

 private:
  void Start() override { GetServerTimeNow(); }
  void Update() override { AdvanceServerClock(); }
  void OnFocus(bool focused) override { RefreshServerTimeOnFocus(focused); }
  void OnStartServerTime() override { synchronizedDuringHook = ServerTimeSynchronized(); }
  void OnServerClockReady() override { opened = true; }
};

class ServerClockTest : public OnlineTest {
 protected:
  ServerClockTest() {
    engine.registry().Add<ClockMenu>();
    LoadScene("[]");
  }

  Ref<ClockMenu> OpenMenu() {
    LoadScene("[{name: Menu, ClockMenu: {}}]", "Main");
    Frames(1);
    return The<ClockMenu>("Menu");
  }

  void Refocus() {
    Input::SetFocus(false);
    Input::SetFocus(true);
    Frames(2);
  }

  static double SecondsAfter(DateTime time) { return (ServerClock::CurrentServerTime() - time).total_seconds(); }
};

TEST_F(ServerClockTest, RunsOnFromTheServersAnswerAndRefreshesOnFocus) {
  ConnectToScript([](const HttpRequest&) { return HttpReply{200, R"({"time":"2024-03-10T23:30:00Z"})"}; });
  const Ref<ClockMenu> menu = OpenMenu();
  EXPECT_EQ(menu->synchronizedDuringHook, false);
  EXPECT_TRUE(menu->opened);
  EXPECT_EQ(menu->startServerTime, kSundayNight);
  EXPECT_EQ(ServerClock::FirstOpenServerTime(), kSundayNight);
  EXPECT_EQ(quickBattleController::actualDay, 0);

  Time::SetScale(0);
  Play(10);
  EXPECT_NEAR(SecondsAfter(kSundayNight), 10, 0.05);

  Prefs::SetString("FirstOpenServerTime", "123");
  Refocus();
  Frames(1);
  EXPECT_NEAR(SecondsAfter(kSundayNight), 0, 0.05);
  EXPECT_EQ(menu->nextDayChallenge, DateTime(2024, 3, 11));
  EXPECT_EQ(quickBattleController::actualDay, 7);
  EXPECT_EQ(ServerClock::FirstOpenServerTime().ticks(), 123);
}

TEST_F(ServerClockTest, TheMenuOpensOnTheDevicesTimeWhateverTheServerDoes) {
  const SilentServer silent;
  const ScriptedServer down([](const HttpRequest&) { return HttpReply{503, R"({"error":"down"})"}; });
  const ScriptedServer garbage([](const HttpRequest&) { return HttpReply{200, "\xff<html>"}; });
  const ScriptedServer dateless([](const HttpRequest&) { return HttpReply{200, R"({"time":"2024-13-45"})"}; });
  for (const std::string& url :
       {std::string(kDeadServerUrl), silent.url(), down.url(), garbage.url(), dateless.url()}) {
    DeviceClock::Set(DateTime::UtcNow().AddDays(1));
    Connect(url, "", 0.2f);
    EXPECT_TRUE(OpenMenu()->opened) << url;
    EXPECT_NEAR(SecondsAfter(DateTime::Now()), 0, 0.1) << url;
    EXPECT_FALSE(ServerClock::IsUpdatingServerTime()) << url;
  }
}

TEST_F(ServerClockTest, TheBlockingScreenLastsAsLongAsTheRefreshEvenIfThatFails) {
  DeviceClock::Set(kSundayNight);
  Connect();
  OpenMenu();
  Instantiate(LoadTemplate("online/server_time_monitor"));
  Frames(1);
  EXPECT_FALSE(Find("BlockingScreen"));

  DeviceClock::Advance(TimeSpan::FromDays(1));
  std::optional<SilentServer> silent(std::in_place);
  Connect(silent->url());
  Refocus();
  for (int i = 0; i < 30; ++i) engine.Frame();  // without waiting for the reply
  EXPECT_TRUE(Find("BlockingScreen"));

  silent.reset();
  Frames(3);
  EXPECT_FALSE(Find("BlockingScreen"));
  EXPECT_LT(SecondsAfter(kSundayNight), 2) << "the clock runs on from its last answer";
}

TEST_F(ServerClockTest, TheLeaderboardIndexIsDrawnOnce) {
  EXPECT_EQ(ServerClock::LeaderboardIndex(), -1);
  ServerClock::ValidateLeaderboardIndex();
  const float fraction = ServerClock::LeaderboardIndex01();
  EXPECT_THAT(fraction, testing::AllOf(testing::Ge(0), testing::Le(1)));
  ServerClock::ValidateLeaderboardIndex();
  EXPECT_EQ(ServerClock::LeaderboardIndex01(), fraction);
}

}  // namespace
}  // namespace voidlark
