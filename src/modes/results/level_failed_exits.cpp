// The ways out of the defeat screen, and the way back into the fight.
#include "enemies/move_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "foundation/scene_names.h"
#include "menus/setup.h"
#include "modes/daily/daily_game_mode_ui.h"
#include "modes/results/adventure_stars.h"
#include "modes/results/level_exit.h"
#include "modes/results/level_failed_ui_controller.h"
#include "modes/results/play_scenes.h"
#include "platform/animation/animator.h"
#include "platform/patterns/pattern_bullet_pool.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "ship/player.h"

namespace voidlark {

namespace {

/// A fight whose replay leads to its mode's level map by way of the defeat gift: the adventure's, and the endless
/// mode's, whether the run began on that map or at the endless panel.
bool ReplaysThroughAMap() { return GameStateIs(GameState::AdventureScene, GameState::endlessModeScene); }

}  // namespace

void LevelFailedUIController::soundClick() { FXSound::buttonClick01(); }

// RestoreSavedStars acts only in AdventureScene, so this has to run before the state changes.
void LevelFailedUIController::StarNumberLoadBack() { RestoreSavedStars(); }

// A giant fight and a survival run open their daily panel instead of leaving; other fights, and
// those whose panel is not set, leave through LeaveSoon.
void LevelFailedUIController::OnClick_Back() {
  // Booked before the panel's init, so the balance already holds this fight's amount when the
  // panel sets itself up.
  if (InGiantBossFight()) RecordGiantDamage();
  const Ref<SceneObject> daily_panel = InGiantBossFight()                                     ? giantDailyGamePanel
                                       : GameStateIs(GameState::EndlessScene) && InSurvival() ? survivalDailyGamePanel
                                                                                              : nullptr;
  if (!daily_panel) return LeaveSoon();
  if (InGiantBossFight()) {
    if (const auto progress = daily_panel->GetComponent<dailyGameModeUI>()) progress->init();
    HideMenuHeader();
  }
  daily_panel->SetActive(true);
  soundClick();
}

void LevelFailedUIController::RecordGiantDamage() {
  // Start calls OnClick_Back by itself in a giant fight, and the button can call it again; the
  // flag keeps the amount from being added twice.
  if (std::exchange(giant_damage_recorded_, true)) return;
  Balances::Add(keys::kGiantBossDamage, static_cast<int>(MoveEnemy::giantBossHealth));
}

void LevelFailedUIController::showWinWheel() {
  soundClick();
  // Losing the draw, or having no wheel, goes straight back to the menu.
  if (!DrawPrizeWheel() || !winWheel) return winWheelBackMenu();
  winWheel->SetActive(true);
}

void LevelFailedUIController::winWheelBackMenu() {
  soundClick();
  LeaveSoon();
}

void LevelFailedUIController::LeaveSoon() {
  // On false nothing below happens, so no second scene change is scheduled.
  if (!BeginLeaving()) return;
  ShowLoadingScreen();
  PatternBulletPool::ReleaseAll();
  HideMenuHeader();
  Invoke(&LevelFailedUIController::WaitedBack, 0.2f);
}

// backGarage is tested ahead of the game state, so a screen flagged that way returns to the garage
// whatever its mode.
void LevelFailedUIController::WaitedBack() {
  soundClick();
  if (backGarage || InTrialFlight()) {
    setPanels(false);
    LeaveTrialFlight();
  } else if (GameStateIs(GameState::endlessModeScene)) {
    MenuMessage::Store(MenuMessage::kStartEndlessMode);
    SceneLoader::LoadScene(scenes::kEndlessMap);
    SetGameState(GameState::endlessModeMenu, GameState::endlessModeMenu);
  } else if (GameStateIs(GameState::AdventureScene) || InGiantBossFight()) {
    if (InGiantBossFight()) SceneLoader::destroyDontDestroyObjects();
    // In a giant fight the state is still BossGame here, so nothing is written back; setting
    // AdventureScene first would change that.
    StarNumberLoadBack();
    HidePreLevelButtons();
    SceneLoader::LoadScene(scenes::kAdventureMap);
    SetGameState(GameState::AdventureScene);
  } else if (GameStateIs(GameState::PvP)) {
    SetGameState(GameState::PvPMenu, GameState::PvPMenu);
    HidePreLevelButtons();
    SceneLoader::LoadScene(scenes::kPvpMap);
  } else {
    LeaveForMenu(InSurvival()      ? MenuMessage::kStartSurvival
                 : InQuickBattle() ? MenuMessage::kStartQuickBattle
                                   : MenuMessage::kStartGameMenu);
  }
}

// Runs twice for adventure and endless levels. The first press only creates the gift and returns
// before BeginLeaving; giftControl then calls it again, and with clone set it goes on to leave.
void LevelFailedUIController::OnClick_Replay() {
  soundClick();
  if (ReplaysThroughAMap() && !clone) {
    // The gift presses Replay again when it is done.
    clone = Instantiate(LoadTemplate("results/giftWin"));
    return;
  }
  if (!BeginLeaving()) return;
  ShowLoadingScreen();
  ShowMenuLoadingScreen();
  // Only the fights that restart from a map need their pre-level screen again; the others go back
  // into battle through waitReplay.
  if (ReplaysThroughAMap()) ReopenPreLevelScreen();
  Invoke(&LevelFailedUIController::waitReplay, 0.05f);
}

// Runs 0.05 seconds after the replay has begun. Giant fights, quick battles and trial flights
// match none of the cases and go through loadActualScene at once, while PvP does so a second
// later.
void LevelFailedUIController::waitReplay() {
  PatternBulletPool::ReleaseAll();
  if (GameStateIs(GameState::AdventureScene)) {
    SceneLoader::LoadScene(scenes::kAdventureMap);
    StarNumberLoadBack();
  } else if (GameStateIs(GameState::endlessModeScene)) {
    SceneLoader::LoadScene(scenes::kEndlessMap);
    // Whether it came from the map or from the panel, the map leads back to where its own runs do.
    SetPreGameState(GameState::endlessModeMenu);
  } else if (GameStateIs(GameState::EndlessScene) && InSurvival()) {
    SceneLoader::LoadScene(scenes::kSurvivalBattle);
  } else if (GameStateIs(GameState::BossGame) && !InGiantBossFight()) {
    SceneLoader::LoadScene(scenes::kBoss);
  } else if (GameStateIs(GameState::PvP)) {
    Invoke(&ResultScreen::loadActualScene, 1);
  } else {
    loadActualScene();
  }
}

void LevelFailedUIController::OnClick_Garage() {
  if (!BeginLeaving()) return;
  ShowLoadingScreen();
  PatternBulletPool::ReleaseAll();
  HideMenuHeader();
  // Has to be set now: a tenth of a second later LeaveForMenu turns the state into HomeScene.
  if (GameStateIs(GameState::AdventureScene)) setup::isAdventureToGarage = true;
  soundClick();
  Invoke(&LevelFailedUIController::waitedShowgarage, 0.1f);
}

void LevelFailedUIController::waitedShowgarage() { LeaveForMenu(MenuMessage::kStartGarage); }

void LevelFailedUIController::OnClick_BossMenu() {
  if (!BeginLeaving()) return;
  ShowLoadingScreen();
  PatternBulletPool::ReleaseAll();
  // An ordinary boss fight ends in the main menu, the giant's on the adventure map, with the
  // message stored before that map loads.
  if (!InGiantBossFight()) return LeaveForMenu(MenuMessage::kStartBossMenu);
  MenuMessage::Store(MenuMessage::kStartGiantBossMenu);
  SceneLoader::LoadScene(scenes::kAdventureMap);
}

void LevelFailedUIController::OnClick_TakeHeath() {
  // Clearing the flag uses up the revive, so a second press does nothing.
  if (LevelManager::CheckBuyHeath != 1) return;
  LevelManager::CheckBuyHeath = 0;
  Revive();
}

void LevelFailedUIController::CallBackAfterWatchAds() {
  isTakeHeath = 0;
  Revive();
}

// Both ways to revive end here. The same fight resumes without loading a scene: the panel is
// hidden, the enemies are started and the ship returns to its starting place.
void LevelFailedUIController::Revive() {
  // Above 0 this stops OfferRevive from offering another revive and has OnEnable play the defeat
  // music.
  ++countTakeHeath;
  panel_LevelFailedUIController->SetActive(false);
  SetActiveIfPresent(enemyHouse, true);
  if (gameManager) {
    gameManager->gameOver = false;
    gameManager->startEnemy();
    SetActiveIfPresent(gameManager->PauseBtn, true);
  }
  if (Player_Ingame) {
    Player_Ingame->SetPosition(PlayScenes::kShipStart);
    Player::instance->ShowPlayer();
    if (const auto animator = Player_Ingame->GetComponentInChildren<Animator>()) animator->SetTrigger("bool");
  }
  if (PlayScenes::instance) PlayScenes::instance->SetPlayControls(true);
  Music::PlayBattleLoop();
}

}  // namespace voidlark
