/*
 * Checks where the menus lead back to. The fixture connects, loads a scene with just the objects
 * that the setup component points at, and lets it run; the tests then set the current state and
 * the state behind it, call setup, and read the state, the header or the scene that follows. The
 * two garage flags are static and outlive a scene, so the destructor clears them.
 */
#include "menus/setup.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using enum GameState;

// -100 is four characters long as well, yet must not turn into "-.100"; ten million has eight
// digits and stays ungrouped.
TEST(FormatCoins, GroupsOnlyBalancesOfFourToSevenCharacters) {
  const std::pair<int, const char*> rows[] = {{999, "999"},           {1000, "1.000"},        {100000, "100.000"},
                                              {9999999, "9.999.999"}, {10000000, "10000000"}, {-100, "-100"}};
  for (const auto& [coins, text] : rows) EXPECT_EQ(FormatCoins(coins), text);
}

class MenuScreensTest : public OnlineTest {
 protected:
  void SetUp() override {
    Prefs::SetString("UserName", "Tester");
    Connect();
    LoadScene(R"(
- {name: Root}
- {name: Header, children: [{name: Back}]}
- {name: ToAdventure, active: false}
- {name: ToPvp, active: false}
- name: Setup
  dontDestroy: {}
  setup:
    mainMenu: /Root
    header: /Header
    headerBackButton: /Header/Back
    backGarageToAdventureButton: /ToAdventure
    backGarageToPvpButton: /ToPvp
)");
    Play(0.5f);
  }
  ~MenuScreensTest() override { setup::isAdventureToGarage = setup::isPvpToGarage = false; }
};

TEST_F(MenuScreensTest, AScreenRemembersWhereItWasOpened) {
  // Opened from the shop, the diamond shop takes over the shop's own way back: Shop over BossMenu
  // leads to BossMenu, not to Shop.
  const struct {
    GameState from, from_back_to;
    void (setup::*open)();
    GameState back_to;
  } rows[] = {{HomeScene, AdventureScene, &setup::setGarage_gameState, AdventureScene},
              {GameMenu, GameMenu, &setup::setGarage_gameState, HomeScene},
              {endlessModeMenu, endlessModeMenu, &setup::setSpinWheel_gameState, endlessModeMenu},
              {GameMenu, GameMenu, &setup::setSpinWheel_gameState, HomeScene},
              {Shop, BossMenu, &setup::setDiamondShop, BossMenu},
              {PvP, HomeScene, &setup::setCoinShop, HomeScene}};
  for (const auto& row : rows) {
    SetGameState(row.from, row.from_back_to);
    ((*setup::instance).*row.open)();
    EXPECT_EQ(PreGameState(), row.back_to) << EnumName(row.from);
  }
}

TEST_F(MenuScreensTest, TheHeaderOffersNoWayBackFromHomeOrAFight) {
  const std::pair<GameState, bool> rows[] = {{HomeScene, false}, {BossGame, false}, {Garage, true}, {SpinWheel, false}};
  for (const auto& [state, shown] : rows) {
    SetGameState(state, HomeScene);
    setup::instance->showHeader();
    EXPECT_EQ(static_cast<bool>(Find("Back")), shown) << EnumName(state);
  }
}

TEST_F(MenuScreensTest, AGarageOpenedFromAMapLeadsBackToItOnce) {
  AddScene("Map_Pvp", "[]");
  setup::isAdventureToGarage = setup::isPvpToGarage = true;
  Frames(10);
  EXPECT_FALSE(Find("ToPvp"));
  // Both flags have been set for ten frames without showing a button; the Garage state is what was
  // missing.
  SetGameState(Garage, HomeScene);
  Frames(10);
  EXPECT_TRUE(Find("ToPvp"));
  EXPECT_FALSE(Find("ToAdventure"));

  setup::isAdventureToGarage = false;
  setup::instance->backGameState();
  Play(0.5f);
  EXPECT_EQ(Scenes::active_name(), "Map_Pvp");
  EXPECT_TRUE(GameStateIs(PvPMenu));
  EXPECT_FALSE(setup::isPvpToGarage);
}

}  // namespace
}  // namespace voidlark
