/*
 * Checks how the menu scene acts on a command that was stored before it loaded. StartMenuWith
 * resets the state, stores the command and loads a scene holding only the setup component, and the
 * tests then read the game state and what is left of the command. The text null stands for no
 * command.
 */
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "menus/setup.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using enum GameState;

class MenuCommandTest : public OnlineTest {
 protected:
  void SetUp() override {
    Prefs::SetString("UserName", "Tester");
    Connect();
  }
  void StartMenuWith(std::string_view command, const char* scene = "Menu") {
    // The state and the command have to be in place before the load, because setup acts on them as
    // the scene starts.
    SetGameState(HomeScene, HomeScene);
    MenuMessage::Store(command);
    LoadScene("[{name: Setup, setup: {}}]", scene);
  }
};

TEST_F(MenuCommandTest, AKnownCommandSetsTheStateAndIsUsedUp) {
  // StartGarage appears twice because the stored skin decides: -1 opens the garage itself, 2 its
  // skin page.
  const struct {
    const char* command;
    int skin;
    GameState state, back_to;
  } rows[] = {{"StartBossMenu", -1, BossMenu, HomeScene},        {"StartQuickBattle", -1, QuickBattleMenu, GameMenu},
              {"Adventure", -1, AdventureScene, AdventureScene}, {"StartGarage", -1, Garage, HomeScene},
              {"StartGarage", 2, GarageSkin, HomeScene},         {"StartShieldGarage", -1, Garage, Garage}};
  for (const auto& row : rows) {
    Prefs::SetInt("Start Skin", row.skin);
    StartMenuWith(row.command);
    EXPECT_EQ(std::pair(CurrentGameState(), PreGameState()), std::pair(row.state, row.back_to)) << row.command;
    EXPECT_EQ(MenuMessage::Stored(), "null") << row.command;
  }
}

TEST_F(MenuCommandTest, AnUnknownOneStaysAndANewDayDropsAny) {
  // Commands are compared with their exact case, so this one is not recognized and stays stored.
  StartMenuWith("startgarage");
  EXPECT_EQ(MenuMessage::Stored(), "startgarage");

  setup::newDay = true;
  StartMenuWith("StartGarage");
  // The flag is static and would otherwise make later tests drop their commands as well.
  setup::newDay = false;
  EXPECT_TRUE(GameStateIs(HomeScene));
  EXPECT_EQ(MenuMessage::Stored(), "null");
}

TEST_F(MenuCommandTest, OneThatAClosedGameLeftForAMapDoesNotActOnTheHomeScreen) {
  // The same command leads to the adventure from the Menu scene; in Main it is only cleared.
  StartMenuWith("Adventure", "Main");
  EXPECT_TRUE(GameStateIs(HomeScene) && PreGameStateIs(HomeScene));
  EXPECT_EQ(MenuMessage::Stored(), "null");
}

}  // namespace
}  // namespace voidlark
