/*
 * Opens the victory, defeat, pause and continue screens over a running level and checks what they
 * pay, store and lead to. A test first sets the balances, stars and game state that a screen
 * reads, then activates its panel through Open, clicks a button and lets the scene change play
 * out. The next menu learns what to show from the active scene's name and the stored MenuMessage.
 * Preferences and static fields carry values from one level to the next, so several tests restart
 * the level to see what is left of them.
 */
#include "enemies/move_enemy.h"
#include "foundation/balances.h"
#include "foundation/menu_message.h"
#include "foundation/services/review_handler.h"
#include "menus/setup.h"
#include "modes/results/adventure_stars.h"
#include "modes/results/level_failed_ui_controller.h"
#include "modes/results/pause_in_game.h"
#include "modes/results/play_scenes.h"
#include "modes/results/result_rules.h"
#include "modes/results/save_life.h"
#include "modes/results/victory.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/level_manager.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "support/level_test.h"

namespace voidlark {
namespace {

using State = GameState;

class ResultsTest : public LevelTest {
 protected:
  void SetUp() override {
    // The menu scenes are empty, since the tests look only at which of them becomes active. The
    // level index is static and goes back to 0, the level whose stars most tests here prepare.
    for (const char* menu : {"Main", "Map_Level", "Map_Endless", "Map_Pvp"}) AddScene(menu, "[]");
    setup::adventure_lastIndex = 0;
    LevelTest::SetUp();
  }

  void Restart(State state, State came_from) {
    // The level is loaded in the plain adventure state for every mode, and the wanted state is set
    // only afterwards. Resetting the message keeps one from an earlier case from passing for the
    // new one.
    SetGameState(State::AdventureScene, State::AdventureScene);
    Scenes::Load("Level1");
    Play(0.1f);
    SetGameState(state, came_from);
    MenuMessage::Reset();
  }
  template <class Screen>
  Screen& Open(Ref<SceneObject> panel) {
    panel->SetActive(true);
    // The screen does its work when its panel is activated; after two frames the balances and
    // texts can be read.
    Frames(2);
    return *panel->GetComponent<Screen>();
  }
  Victory& Win() { return Open<Victory>(level().panel_Victory); }
  LevelFailedUIController& Lose() { return Open<LevelFailedUIController>(level().panel_LevelFailedUIController); }
  PauseInGame& Pause() {
    PlayScenes::instance->PauseGame();
    return Open<PauseInGame>(PlayScenes::instance->panel_Pause);
  }
};

TEST_F(ResultsTest, AMasteredLevelPaysLittleAndItsPickups) {
  Prefs::SetInt(keys::LevelStars(0), 3);
  InGameUiInventory::OfLevel()->IncreaseItemQuantity("diamond", 0);
  InGameUiInventory::OfLevel()->IncreaseItemQuantity("Gem", 4);
  ship().itemCounter.coin = 25;
  const Victory& screen = Win();
  // 300 is the pay for a level that already has its three stars; the 25 coins the ship collected
  // come on top. Coins, diamond and gem make the three awards shown below.
  EXPECT_EQ(Balances::Coins(), 300 + 25);
  EXPECT_EQ(Balances::Diamonds(), 1);
  EXPECT_EQ(Balances::Gem(4), 1);
  EXPECT_EQ(screen.award_area->child_count(), 3);
  EXPECT_EQ(screen.text_StageDifficult->text, "Insane mode");
  EXPECT_FALSE(ApplyPendingStar());
}

TEST_F(ResultsTest, AWonStarWaitsForTheMapAndIsAppliedOnce) {
  Prefs::SetInt(keys::LevelStars(0), 1);
  Prefs::SetInt(keys::kSavedStage, 0);
  Prefs::SetInt(keys::kSavedStars, 1);
  Win();
  Play(4);
  EXPECT_TRUE(Find("Star2"));
  EXPECT_FALSE(Find("Star3"));
  // The screen already shows the second star, but the stored count stays at 1 until the pending
  // star is applied.
  EXPECT_EQ(Prefs::GetInt(keys::LevelStars(0)), 1);
  ApplyPendingStar();
  ApplyPendingStar();
  // Applying twice must give 2, not 3, and restoring afterwards must not bring back the saved
  // count of 1.
  RestoreAndForgetSavedStars();
  EXPECT_EQ(Prefs::GetInt(keys::LevelStars(0)), 2);
}

TEST_F(ResultsTest, TheReviewPromptFollowsTheFourthLevelOntoTheMap) {
  // Index 3 is the fourth level. Index 4 goes first, so a prompt wrongly shown there is not
  // mistaken for the expected one.
  for (const auto& [level_index, prompts] : {std::pair(4, 0), std::pair(3, 1)}) {
    Restart(State::AdventureScene, State::AdventureScene);
    setup::adventure_lastIndex = level_index;
    Prefs::SetInt(keys::LevelStars(level_index), 1);  // A first win would open an unlock window.
    Play(1.5f);                                       // The level fetches the prompt meanwhile.
    Win().btn_Back->Click();
    Play(2);
    EXPECT_EQ(Scenes::active_name(), "Map_Level");
    EXPECT_EQ(ReviewHandler::ReviewPromptsShown(), prompts);
  }
}

TEST_F(ResultsTest, EndlessPrizesAreGrantedWithTheVictoryAndOnceHoweverOftenTheButtonsAreTapped) {
  SetGameState(State::endlessModeScene, State::endlessModeMenu);
  setup::actualEndlessModeReward = {{{}, "coin", 700}};
  const Victory& screen = Win();
  // The prize is in the balance before a button is touched, so a player who leaves the screen in
  // another way has it too.
  EXPECT_EQ(Balances::Coins(), 700);
  for (const Ref<Button>& button : {screen.btn_Back, screen.btn_Back, screen.btn_Replay}) button->Click();
  Play(2);
  EXPECT_EQ(Balances::Coins(), 700);
  // The reward list is static and would be paid again in a later test.
  setup::actualEndlessModeReward.clear();
}

TEST_F(ResultsTest, EveryModeHasAWayOutOfEveryScreen) {
  enum Screen { kWon, kLost, kPaused };
  // A boss fight ends in different places depending on where it was entered: won from home it
  // leads to Main, won from the adventure to Map_Level. A lost PvP match stores the word "null" as
  // its message, while a won one leaves it empty.
  const struct {
    Screen screen;
    State state, came_from;
    const char *scene, *message;
  } cases[] = {{kWon, State::AdventureScene, State::AdventureScene, "Map_Level", "Adventure"},
               {kWon, State::endlessModeScene, State::endlessModeMenu, "Map_Endless", "StartEndlessMode"},
               {kWon, State::BossGame, State::HomeScene, "Main", "StartGameMenu"},
               {kWon, State::BossGame, State::AdventureScene, "Map_Level", "StartGiantBossMenu"},
               {kWon, State::PvP, State::PvPMenu, "Map_Pvp", ""},
               {kWon, State::tryDrone, State::HomeScene, "Main", "StartDroneGarage"},
               {kLost, State::endlessModeScene, State::endlessModeMenu, "Map_Endless", "StartEndlessMode"},
               {kLost, State::BossGame, State::HomeScene, "Main", "StartGameMenu"},
               {kLost, State::PvP, State::PvPMenu, "Map_Pvp", "null"},
               {kLost, State::tryShip, State::AdventureScene, "Map_Level", "Advanture_StartGarage"},
               {kPaused, State::BossGame, State::HomeScene, "Main", "StartBossMenu"},
               {kPaused, State::BossGame, State::AdventureScene, "Map_Level", "StartGiantBossMenu"},
               {kPaused, State::tryShield, State::HomeScene, "Main", "StartShieldGarage"}};
  for (const auto& [screen, state, came_from, scene, message] : cases) {
    SCOPED_TRACE(fmt::format("screen {} in {}", static_cast<int>(screen), EnumName(state)));
    // The click in the previous case has left the level, so each case needs a fresh one.
    Restart(state, came_from);
    (screen == kWon ? Win().btn_Back : screen == kLost ? Lose().btn_Back : Pause().btn_Home)->Click();
    Play(2);
    EXPECT_EQ(Scenes::active_name(), scene);
    EXPECT_EQ(MenuMessage::Stored(), message);
  }
}

TEST_F(ResultsTest, TheGiantsDamageCountsOnceAndNoOldStarIsWrittenBack) {
  Prefs::SetInt(keys::LevelStars(0), 2);
  Prefs::SetInt(keys::kSavedStage, 0);
  Prefs::SetInt(keys::kSavedStars, 1);
  SetGameState(State::BossGame, State::AdventureScene);
  // The fraction is cut off, not rounded: 120.9 is stored as 120. Adding it both on the defeat
  // screen and on leaving would give 240.
  MoveEnemy::giantBossHealth = 120.9f;
  Lose().btn_Back->Click();
  Play(2);
  EXPECT_EQ(Prefs::GetInt(keys::kGiantBossDamage), 120);
  // The saved count of 1 is older than the 2 stars on record and must not replace them after a
  // boss fight.
  EXPECT_EQ(Prefs::GetInt(keys::LevelStars(0)), 2);
}

TEST_F(ResultsTest, AContinueNeedsItsDiamondAndAnUnusedExtraLifeEndsWithTheLevel) {
  LevelManager::CheckBuyHeath = 1;
  level().gameOver = true;
  // Without a diamond the balance stays at 0 instead of going below it, and the level stays lost.
  Open<saveLife>(level().saveYourLifeUI).UseDiamond();
  EXPECT_EQ(Balances::Diamonds(), 0);
  EXPECT_TRUE(level().gameOver);
  Restart(State::AdventureScene, State::AdventureScene);
  // The extra life counted in CheckBuyHeath before the restart is gone, so the new level's defeat
  // screen does not offer it.
  EXPECT_FALSE(Lose().btn_TakeHeath->object().active_self());
}

TEST(ResultRules, ABossGivesItsStarsInOrder) {
  EXPECT_EQ(StarsAfterBossWin(0, bossMode::Normal), 1);
  EXPECT_EQ(StarsAfterBossWin(2, bossMode::Crazy), 3);
  // A boss with three stars keeps them, even when it is beaten in an easier mode.
  EXPECT_EQ(StarsAfterBossWin(3, bossMode::Normal), 3);
  // No value means that the win changes nothing: Normal has already given its star here, and below
  // Hard is won before Normal.
  EXPECT_EQ(StarsAfterBossWin(1, bossMode::Normal), std::nullopt);
  EXPECT_EQ(StarsAfterBossWin(0, bossMode::Hard), std::nullopt);
}

TEST(ResultRules, TheCountUpEndsOnTheExactScoreUnlessThatIsZero) {
  for (const int score : {0, 30, 12345}) {
    ScoreCountUp count;
    ScoreCountUp::Phase phase{};
    for (int frame = 0; frame < 200; ++frame) phase = count.Advance(score, 500);
    // A score of zero never reports Done, although the total and the time have both reached their
    // ends.
    EXPECT_EQ(phase == ScoreCountUp::Phase::Done, score != 0);
    EXPECT_EQ(count.total, score);
    EXPECT_EQ(count.time, 500);
  }
}

}  // namespace
}  // namespace voidlark
