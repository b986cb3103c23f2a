/*
 * Shows a won level and settles it. Start stores the progress, adds to the daily counts and pays
 * through AWARD_STAR before it connects the buttons, so a win is recorded before the player can
 * leave by them; labels, sound and music then follow from the game state. A trial flight, marked
 * by `backGarage`, takes another path: Awake sends it straight to OnClick_Back, and OnEnable,
 * Start and Update skip the work of a win.
 */
#include "modes/results/victory.h"

#include "enemies/move_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/services/analytics.h"
#include "foundation/timer.h"
#include "menus/setup.h"
#include "modes/daily_game_mode_controller.h"
#include "modes/results/level_exit.h"
#include "modes/results/result_rules.h"
#include "modes/surv_timer.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "ship/player.h"

namespace voidlark {

namespace {

// Writes only a higher value, so winning level 5 again leaves a stored 12 as it is.
void RaiseTo(const std::string& key, int value) {
  if (Prefs::GetInt(key) < value) Balances::Set(key, value);
}

// The text is cleared only at 0; stopped earlier, the countdown leaves its text as it was.
void StopSurvivalCountdown() {
  const Ref<survTimer> countdown = survTimer::instance;
  if (!countdown) return;
  countdown->SetEnabled(false);
  if (survTimer::actualTime == 0 && countdown->timerPrint) countdown->timerPrint->text.clear();
}

}  // namespace

void Victory::Describe(Type<Victory>& type) {
  type.Extends<ResultScreen>();
  type.Field("panel_Victory", &Victory::panel_Victory).Required();
  type.Field("winWheel", &Victory::winWheel);
  type.Field("btn_Next", &Victory::btn_Next);
  type.Field("userXP", &Victory::userXP).Required();
  type.Field("pvpDailyProgress", &Victory::pvpDailyProgress);
  type.Field("rewardCoins", &Victory::rewardCoins);
  type.Field("bossModeAward", &Victory::bossModeAward).Required();
  type.Method("OnClick_Back", &Victory::OnClick_Back);
  type.Method("OnClick_Replay", &Victory::OnClick_Replay);
  type.Method("OnClick_Next", &Victory::OnClick_Next);
  type.Method("setPvpWinWheel", &Victory::setPvpWinWheel);
  type.Method("LogWinWheelExit", &Victory::LogWinWheelExit);
  type.Method("wheelBackMenu", &Victory::wheelBackMenu);
  type.Method("ShowInterstitial", &Victory::ShowInterstitial);
  type.Method("ShowReviewPrompt", &Victory::ShowReviewPrompt);
}

void Victory::Awake() {
  // This only schedules Wait_OnClick_Back, which moves the panel off screen later, so the position
  // set next does not bring it back into view.
  if (backGarage) OnClick_Back();
  panel_Victory->SetLocalPosition(Vec3(0));
  ResultScreen::Awake();
}

void Victory::OnEnable() {
  if (backGarage) return;
  ShowMenuHeader(!GameStateIs(GameState::PvP));
  SetActiveIfPresent(downDoc, true);

  const Analytics::Parameters win{{"Result", "win"}, {"Defeat_wave", "win"}};
  if (LevelManager::instance && LevelManager::AdventureDifficultyIndex() == 0) {
    Analytics::Log("Level_finished_" + Scenes::active_name(), win);
  }
  if (InMultiplayer()) Analytics::Log("Level_finished_1vs1", win);
}

// The previous state, not the current one, picks the key: the endless mode's highest level is
// stored apart, under the same key with a suffix.
void Victory::RecordCompletedLevel() {
  const std::string key(keys::kLevelCompleted);
  if (PreGameStateIs(GameState::AdventureScene) && gameManager) RaiseTo(key, gameManager->scenesValue);
  if (PreGameStateIs(GameState::endlessModeMenu))
    RaiseTo(key + std::string(keys::kEndlessSuffix), EndlessLevelNumber());
}

void Victory::Start() {
  // Done before the early return, so that a trial flight also leaves at normal speed.
  Time::SetScale(1);
  // A trial flight is already on its way out, and the state is that of where it leads.
  if (backGarage || routed_) return;
  RecordCompletedLevel();
  AddDailyProgress();
  AWARD_STAR();

  if (Player::instance) {
    Player::instance->object().SetActive(false);
    Player::instance->hideActualShip();
  }
  btn_Back->click.Subscribe(this, &Victory::OnClick_Back);
  btn_Replay->click.Subscribe(this, &Victory::OnClick_Replay);
  if (btn_Next) btn_Next->click.Subscribe(this, &Victory::OnClick_Next);
  instance = this;

  ShowLabels();
  if (!GameStateIs(GameState::BossGame, GameState::PvP) && !InQuickBattle()) FXSound::stopAllsoundFX();
  if (GameStateIs(GameState::BossGame)) LogBossResult("boss_finished_boss", "win");
  if (GameStateIs(GameState::PvP)) StopSurvivalCountdown();
  if (GameStateIs(GameState::AdventureScene, GameState::BossGame, GameState::EndlessScene, GameState::PvP,
                  GameState::endlessModeScene))
    Music::playWinMusic();
}

// The counters are redrawn every frame, so whatever the win pays shows up without a call from the
// paying code.
void Victory::Update() {
  if (!backGarage) RefreshMenuCounters();
}

// Adds the win to the counts of its mode. An EndlessScene run outside the quick battle matches no
// branch and adds nothing here; a missing game manager counts as 0 waves.
void Victory::AddDailyProgress() {
  const int waves = gameManager ? gameManager->wave : 0;
  if (GameStateIs(GameState::BossGame) && FoughtBoss()) {
    // Each win is appended with a comma in front, as the difficulty, an underscore and the boss's
    // object name: a stored ",2_X" becomes ",2_X,3_Y".
    Prefs::SetString(keys::kDailyBossLevels,
                     fmt::format("{},{}_{}", Prefs::GetString(keys::kDailyBossLevels),
                                 bossSelector::actualBossDificulty, FoughtBoss()->object().name()));
    Balances::Add(keys::kBossWaves.today, 1);
    Balances::Add(keys::kBossWaves.total, 1);
    if (InGiantBossFight()) Balances::Add(keys::kGiantBossDamage, static_cast<int>(MoveEnemy::giantBossHealth));
  } else if (GameStateIs(GameState::endlessModeScene)) {
    Balances::Add(keys::kEndlessWaves.today, waves);
  } else if (GameStateIs(GameState::PvP) && LevelManagerMultiplayer::Instance) {
    const int score = LevelManagerMultiplayer::Instance->PvpScore();
    userXP->text = fmt::format("+{}", score);
    userXP->object().SetActive(true);
    Balances::Add(keys::kPvpScore.today, score);
    Balances::Add(keys::kPvpScore.total, score);
  } else if (GameStateIs(GameState::EndlessScene) && InQuickBattle()) {
    Balances::Add(keys::kChallengeWaves.today, waves);
  }
  if (const Ref<dailyGameModeController> daily = dailyGameModeController::instance) {
    // The controller is held as a Ref and tested again inside, since it may be gone when the timer
    // fires 0.2 seconds later.
    const auto redraw = [daily] {
      if (daily) daily->showAllwaves();
    };
    Timer::Invoke(this, redraw, 0.2f);
  }
}

void Victory::ShowLabels() {
  if (GameStateIs(GameState::AdventureScene)) {
    // The index counts from 0, so an index of 4 reads "Level 5".
    text_StageNumber->text = fmt::format("Level {}", setup::adventure_lastIndex + 1);
    text_StageDifficult->text = AdventureModeLabel(LevelManager::AdventureDifficultyIndex());
  } else if (GameStateIs(GameState::BossGame)) {
    text_StageDifficult->text = BossModeName() + " mode";
    if (const Ref<MoveEnemy> boss = FoughtBoss()) {
      ShowOpponent(boss->enemyName);
      if (gameManager && gameManager->victoryBossName) gameManager->victoryBossName->text = boss->enemyName;
    }
  } else if (GameStateIs(GameState::PvP)) {
    ShowPvpFormat();
  } else if (GameStateIs(GameState::EndlessScene, GameState::endlessModeScene)) {
    if (GameStateIs(GameState::endlessModeScene)) {
      text_StageNumber->text = fmt::format("Level {}", EndlessLevelNumber());
    } else if (InSurvival()) {
      text_StageNumber->text = "Survival";
    } else if (InQuickBattle()) {
      ShowQuickBattleTitle();
    }
    ShowWaveCount();
  }
}

}  // namespace voidlark
