/*
 * Switches the simulated network off and on and checks how three watchers react: the general
 * monitor, which forgives short gaps, the one for matches, which forgives none, and the probe,
 * which fetches a page once. Reachability is shared by the whole process, so it has to be on again
 * when a test ends.
 */
#include "online/connection/connection_monitor.h"
#include "platform/net/reachability.h"
#include "support/level_test.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

class ConnectionTest : public OnlineTest {
 protected:
  ~ConnectionTest() override { Reachability::Switch(true); }

  void PlayWithNetwork(bool on, float seconds) {
    Reachability::Switch(on);
    Play(seconds);
  }
};

TEST_F(ConnectionTest, OnlyALossOfASecondCountsAndEachCountsOnce) {
  LoadScene("[{from: online/connection_monitor}]");
  const auto monitor = The<ConnectionMonitor>("ConnectionMonitor");
  int losses = 0;
  monitor->connectionLostEvent.Subscribe(monitor, [&losses] { ++losses; });
  // With the time scale at zero the monitor must still measure the gap, as in a paused game.
  Time::SetScale(0);

  // Two gaps of 0.7 seconds do not add up, because the network between them starts the count
  // afresh. The three seconds that follow make a single loss, not three.
  const struct {
    bool network;
    float seconds;
    bool connected;
    int losses;
  } steps[] = {{false, 0.7f, true, 0}, {true, 0.1f, true, 0}, {false, 0.7f, true, 0},
               {false, 3, false, 1},   {true, 0.1f, true, 1}, {false, 1.2f, false, 2}};
  for (const auto& step : steps) {
    PlayWithNetwork(step.network, step.seconds);
    EXPECT_EQ(monitor->isConnect, step.connected);
    EXPECT_EQ(!Find("ConnectionError"), step.connected);
    EXPECT_EQ(losses, step.losses);
  }
}

TEST_F(ConnectionTest, OneFrameWithoutANetworkEndsAMatchForGood) {
  LoadScene("[{from: online/connection_monitor_pvp}]");
  EXPECT_FALSE(Find("ConnectionError"));
  PlayWithNetwork(false, Time::kFrameSeconds);
  PlayWithNetwork(true, 1);
  EXPECT_TRUE(Find("ConnectionError"));
}

TEST_F(LevelTest, AMatchThatLosesItsNetworkIsOver) {
  Instantiate(LoadTemplate("online/connection_monitor_pvp"));
  Frames(2);
  EXPECT_FALSE(level().gameOver);
  Reachability::Switch(false);
  Frames(1);
  // This test is built on LevelTest, so ConnectionTest's destructor does not do this.
  Reachability::Switch(true);
  EXPECT_TRUE(level().gameOver);
}

TEST_F(ConnectionTest, TheProbeShowsItsErrorOnlyIfThePageFails) {
  const ScriptedServer broken([](const HttpRequest&) { return HttpReply{500, ""}; });
  // A reply with status 500 counts as a failure, just like no reply at all.
  for (const std::string& url : {std::string(), std::string(kDeadServerUrl), broken.url()}) {
    Connect(url);
    LoadScene("[{name: Probe, checkInternet: {netError: ./Error}, children: [{name: Error}]}]");
    Frames(2);
    EXPECT_EQ(!Find("Error"), url.empty()) << url;
  }
}

}  // namespace
}  // namespace voidlark
