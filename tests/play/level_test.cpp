/*
 * Puts a loaded level into chosen states and checks how it picks its waves, shows its banners, and
 * ends in victory, defeat or an offer to continue. Much of what decides this is shared state: the
 * LevelManager instance, the stored stars, the boss menu's difficulty, the current ship and the
 * balances. The tests set that state first, then let the level run for a measured time and look at
 * which panels and flags have changed.
 */
#include "support/level_test.h"

#include "enemies/move_enemy.h"
#include "foundation/balances.h"
#include "modes/boss_selector.h"
#include "modes/surv_timer.h"
#include "platform/ui/text.h"
#include "play/level_manager.h"
#include "play/save_life_key.h"
#include "play/waves/level_difficulty_data.h"
#include "ship/shields/shield.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

TEST_F(LevelTest, StarsOrTheBossMenuChooseTheWaveList) {
  LevelManager& manager = *LevelManager::instance;
  const auto normal = manager.normalDifficultyData, hard = manager.hardDifficultyData,
             insane = manager.insaneDifficultyData;
  // Both modes read 1 as hard and 2 as insane. They part at 3, which is insane by stars but normal
  // from the boss menu, and outside 0 to 3 the stars give no list at all.
  const struct {
    bool boss;
    int difficulty;
    Ref<LevelDifficultyData> list;
  } cases[] = {{false, 0, normal}, {false, 1, hard}, {false, 2, insane}, {false, 3, insane}, {false, 4, {}},
               {false, -1, {}},    {true, 1, hard},  {true, 2, insane},  {true, 3, normal},  {true, 0, normal}};
  for (const auto& [boss, difficulty, list] : cases) {
    manager.isBossMode = boss;
    // In boss mode the stars are fixed at 1, which would mean hard, so a boss case that expects
    // another list also shows that the stars are not consulted.
    Prefs::SetInt(keys::LevelStars(LevelManager::AdventureLevelIndex()), boss ? 1 : difficulty);
    bossSelector::actualBossDificulty = difficulty;
    EXPECT_EQ(manager.CurrentDifficultyData(), list) << boss << " " << difficulty;
  }
}

TEST_F(LevelTest, BannersCountUpToTheFinalWave) {
  EXPECT_EQ(level().waveLabel->text, "Wave 1");
  EXPECT_TRUE(level().waveMax->object().active_in_hierarchy());
  Play(2);
  EXPECT_FALSE(level().waveLabel->object().active_in_hierarchy());
  // The wave's clock is set about half a second before this point, so roughly 1.5 seconds into the
  // 2 played and not when the level loads.
  EXPECT_NEAR(GameManagerBehavior::waweStartTime, Time::unscaled_now() - 0.5f, 0.1f);

  // Waves are set by an index from 0, so the last one is MaxWave() - 1. MaxWave() itself, used in
  // the next test, means that the level is won.
  level().SetWave(level().MaxWave() - 1);
  EXPECT_TRUE(level().finalwave->object().active_in_hierarchy());
  EXPECT_FALSE(level().waveLabel->object().active_in_hierarchy());
}

TEST_F(LevelTest, AWonLevelCannotBeLostAndEndsWithTheFlyOut) {
  const float start_y = ship().object().position().y;
  level().SetWave(level().MaxWave());
  Play(1);
  // A defeat that arrives after the win has to be ignored: its panel must still be off at the end.
  level().LevelFailedUIController();
  Play(3);
  // The victory panel is timed closely: absent 4 seconds after the win, present at 4.2.
  EXPECT_FALSE(level().panel_Victory->active_self());
  Play(0.2f);
  EXPECT_TRUE(level().panel_Victory->active_self());
  EXPECT_FALSE(level().panel_LevelFailedUIController->active_self());
  Play(1.2f);
  // The ship ends 20.25 above its start, the sum of a dip of 0.75 and a flight of 21. From -3 it
  // would end at 17.25.
  EXPECT_NEAR(ship().object().position().y, start_y - 0.75f + 21, 0.01f);
}

TEST_F(LevelTest, ALostLevelIsNotWonAndRaisesNoShieldUntilItGoesOn) {
  // The last wave is current and its spawning is reported as finished, so that gameOver is what
  // still holds back the win.
  LevelManager::instance->level_current = level().MaxWave() - 1;
  LevelManager::instance->OnSpawnFinished();
  Player::CurrentShip->actualShield = 3;
  level().gameOver = true;
  Play(0.5f);
  EXPECT_FALSE(level().playerWin);
  EXPECT_FALSE(Shield::ActiveShield);

  level().gameOver = false;
  Frames(3);
  EXPECT_TRUE(level().playerWin);
  EXPECT_TRUE(Shield::ActiveShield);
}

TEST_F(LevelTest, TheContinueIsOfferedOnlyWhereItCanBeHad) {
  using enum GameState;
  // The cases come in near pairs that differ in one condition: one diamond or none, the continue
  // unused or used, 6 survival seconds or 5, an endless game entered from the menu or from the
  // tutorial. PvP has no offer even with a diamond.
  const struct {
    GameState state, came_from;
    int diamonds, survival_seconds;
    bool used, offered;
  } cases[] = {
      {AdventureScene, AdventureScene, 1, 0, false, true}, {AdventureScene, AdventureScene, 0, 0, false, false},
      {AdventureScene, AdventureScene, 1, 0, true, false}, {BossGame, BossMenu, 1, 0, false, true},
      {EndlessScene, GameMenu, 1, 6, false, true},         {EndlessScene, GameMenu, 1, 5, false, false},
      {EndlessScene, TutorialScene, 1, 6, false, false},   {PvP, PvPMenu, 1, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Each case loads the level anew, since a defeat leaves flags and panels changed. The panels
    // have to be replaced after the load, on the new level.
    Scenes::Load("Level1");
    Frames(2);
    // Bare stand-ins: the real screens would lead on.
    const auto offer = level().saveYourLifeUI = SceneObject::Create("Offer");
    const auto defeat = level().panel_LevelFailedUIController = SceneObject::Create("Defeat");
    offer->SetActive(false);
    defeat->SetActive(false);
    SetGameState(c.state, c.came_from);
    Balances::SetDiamonds(c.diamonds);
    survTimer::actualTime = c.survival_seconds;
    SetContinueUsed(c.used);

    level().LevelFailedUIController();
    Play(1.1f);
    EXPECT_EQ(offer->active_self(), c.offered);
    EXPECT_EQ(defeat->active_self(), !c.offered);
    // Enemies stay active while the offer stands, because the game may go on, and are stopped by a
    // final defeat.
    EXPECT_EQ(MoveEnemy::isEnemyActive, c.offered);
  }
}

}  // namespace
}  // namespace voidlark
