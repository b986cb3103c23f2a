#include "economy/energy/energie_manager.h"
#include "economy/energy/energy_button.h"
#include "foundation/balances.h"
#include "menus/setup.h"
#include "online/clock/server_clock.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using EnergyTest = EngineTest;

/// A tank with its refill screen.
std::string Tank(bool active) {
  return fmt::format(
      "- {{name: Energy, active: {}, energieManager: {{refillScreen: ./Refill}}, children: [{{name: Refill, active: "
      "false}}]}}\n",
      active);
}
/// A start button that costs energy; its tap shows "Started".
constexpr const char* kStart = R"yaml(
- {name: Started, active: false}
- name: Start
  from: ui/hotspot
  with: {click: "//Started SetActive(true)"}
  children: [{from: economy/energy_cost}]
)yaml";
/// The menu's header and `setup`, which reads the server's clock.
constexpr const char* kMenu = R"yaml(
- {name: Root}
- {name: Header, children: [{name: Back}]}
- name: Setup
  setup: {mainMenu: /Root, header: /Header, headerBackButton: /Header/Back}
)yaml";

// A full tank takes no diamond and no top-up; below full, one diamond buys the whole refill, however far past full.
TEST_F(EnergyTest, ADiamondIsTakenOnlyBelowAFullTank) {
  LoadScene(Tank(true));
  const auto tank = The<energieManager>("Energy");
  const struct {
    int energy, diamonds, energy_after, diamonds_after;
  } rows[] = {{20, 3, 20, 3}, {25, 3, 25, 3}, {19, 3, 39, 2}, {0, 1, 20, 0}, {5, 0, 5, 0}};
  for (const auto& row : rows) {
    tank->actualEnergie = row.energy;
    Balances::Set(keys::kDiamonds, row.diamonds);
    tank->UseDiamond(20);
    EXPECT_EQ(tank->actualEnergie, row.energy_after) << row.energy << " with " << row.diamonds;
    EXPECT_EQ(Balances::Diamonds(), row.diamonds_after) << row.energy << " with " << row.diamonds;
  }
}

// Until the tank knows the server's clock a start would cost nothing, so it waits, and gives up; a scene without a
// tank starts free.
TEST_F(EnergyTest, NoStartGoesAheadWhileTheTankWaitsForTheClock) {
  for (const bool tank : {true, false}) {
    LoadScene(Tank(tank) + kStart);
    The<energyButton>("EnergyCost")->onClick();
    Play(3);
    EXPECT_EQ(static_cast<bool>(Find("Started")), !tank);
  }
}

class EnergyRefillTest : public OnlineTest {
 protected:
  void SetUp() override {
    Prefs::SetString("UserName", "Tester");
    Connect();
    LoadScene(kMenu + Tank(true));
    Play(2);
  }
};

// The refill check is a routine; one that died with its object while it waited must start again with it.
TEST_F(EnergyRefillTest, TenMinutesBringAPointBackThoughTheTankWasPutAwayMeanwhile) {
  const Ref<energieManager> tank = energieManager::Instance;
  ASSERT_TRUE(tank);
  EXPECT_EQ(tank->actualEnergie, 20);
  tank->decEnergie(2);
  Play(0.25f);
  tank->object().SetActive(false);
  ServerClock::OnGetServerTime(ServerClock::CurrentServerTime() + TimeSpan(0, 10, 1));
  Play(0.5f);
  tank->object().SetActive(true);
  Play(0.5f);
  EXPECT_EQ(tank->actualEnergie, 19);
}

// Coming back from a fight, the start buttons show a moment before the tank has read the server's clock: a tap then
// waits for the tank and pays.
TEST_F(EnergyRefillTest, ATapBeforeTheTankIsReadyWaitsForItAndPays) {
  LoadScene(kMenu + Tank(true) + kStart);
  The<energyButton>("EnergyCost")->onClick();
  ASSERT_FALSE(energieManager::Instance);
  Play(2);
  EXPECT_TRUE(Find("Started"));
  ASSERT_TRUE(energieManager::Instance);
  EXPECT_EQ(energieManager::Instance->actualEnergie, 19);
}

}  // namespace
}  // namespace voidlark
