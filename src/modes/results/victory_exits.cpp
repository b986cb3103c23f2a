// The ways out of the victory screen.
#include "ads/ad_manager_utilities.h"
#include "economy/global_lock_system.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "foundation/services/review_handler.h"
#include "foundation/timer.h"
#include "menus/setup.h"
#include "modes/results/level_exit.h"
#include "modes/results/result_rules.h"
#include "modes/results/victory.h"
#include "platform/patterns/pattern_bullet_pool.h"
#include "play/level_manager_base.h"

namespace voidlark {

namespace {

/// Lets the loading screen be drawn, and the last menu message be stored, before a scene is asked for.
constexpr float kCoverSeconds = 0.05f;
constexpr float kOffScreenX = 10000;
constexpr int kMaxReviewPrompts = 3;

void PromptForReview() {
  const Ref<ReviewHandler> review = ReviewHandler::Instance;
  if (ReviewHandler::ReviewPromptsShown() <= kMaxReviewPrompts && review && review->InfoExists()) {
    review->ShowReviewPrompt();
  }
}

}  // namespace

/// The panel is moved away, not hidden, since the way out still runs on it.
void Victory::CoverScreen() {
  ShowLoadingScreen();
  panel_Victory->SetLocalPosition(Vec2(kOffScreenX, 0));
}

// The way out is only scheduled here, and the stored progress is saved before Wait_OnClick_Back
// runs and changes the scene.
void Victory::OnClick_Back() {
  if (!BeginLeaving()) return;
  Invoke(&Victory::Wait_OnClick_Back, kCoverSeconds);
  if (GameStateIs(GameState::AdventureScene) && IsReviewLevel(setup::adventure_lastIndex)) {
    // Not on this screen, which the map may have replaced by then.
    Timer::Invoke(&PromptForReview, 1);
  }
  Prefs::Save();
}

void Victory::ShowReviewPrompt() { PromptForReview(); }

// Picks the way out by the state of the won level. Adventure, endless mode and quick battle store
// the menu message first and then go through getWinWheel; a duel may show its daily progress
// before that, and other modes leave at once.
void Victory::Wait_OnClick_Back() {
  // Only the first call gets past this, so the routing cannot run twice; the flag also tells Start
  // that the screen is on its way out.
  if (std::exchange(routed_, true)) return;
  CoverScreen();
  PatternBulletPool::ReleaseAll();
  // Tested before the modes, since a trial flight's state is that of where it leads and could
  // match one of them.
  if (InTrialFlight() || backGarage) return LeaveTrialFlight();

  if (GameStateIs(GameState::AdventureScene)) {
    MenuMessage::Store(MenuMessage::kAdventure);
    getWinWheel();
  } else if (GameStateIs(GameState::endlessModeScene)) {
    MenuMessage::Store(MenuMessage::kStartEndlessMode);
    getWinWheel();
  } else if (GameStateIs(GameState::EndlessScene) && InQuickBattle()) {
    MenuMessage::Store(MenuMessage::kStartQuickBattle);
    getWinWheel();
  } else if (GameStateIs(GameState::PvP)) {
    MenuMessage::Store("");
    // With a daily progress panel the method stops at showing it, and the wheel waits for a call
    // such as setPvpWinWheel.
    if (!pvpDailyProgress) return getWinWheel();
    SetActiveIfPresent(curEpicVfxStar, false);
    pvpDailyProgress->SetActive(true);
    // CoverScreen raised it, and it could hide the panel just shown.
    SetActiveIfPresent(loadingScreen, false);
  } else if (InGiantBossFight()) {
    // The giant is fought from the adventure map, whose window for it opens again.
    MenuMessage::Store(MenuMessage::kStartGiantBossMenu);
    SceneLoader::LoadScene(scenes::kAdventureMap);
  } else {
    if (GameStateIs(GameState::BossGame)) ShowMenuLoadingScreen();
    LeaveForMenu(MenuMessage::kStartGameMenu);
  }
}

// The wheel opens only if the draw offers it and the scene has one. When it closes, wheelBackMenu
// carries on; without it, the same method is called here, so both paths reach the advertisement
// and the unlock check.
void Victory::getWinWheel() {
  SetActiveIfPresent(curEpicVfxStar, false);
  const bool offered = DrawPrizeWheel() && winWheel;
  SetActiveIfPresent(winWheel, offered);
  if (!offered) return wheelBackMenu();
  SetActiveIfPresent(loadingScreen, false);
  HideMenuHeader();
}

void Victory::LogWinWheelExit() {
  if (LevelManagerBase::BaseInstance) Analytics::Log("Gameover_wheel", "Wheel_spinned", "Skip");
}

void Victory::ShowInterstitial() {
  if (AdManagerUtilities::CanShowInterstitialCustomOrder()) AdManagerUtilities::ShowInterstitialCustomOrder();
}

// If chkAction returns true in adventure mode, the unlock window takes over and victoryBackMenu
// follows when it closes; otherwise the way goes on directly.
void Victory::wheelBackMenu() {
  ShowInterstitial();
  const Ref<globalLockSystem> locks = globalLockSystem::instance;
  if (GameStateIs(GameState::AdventureScene) && locks && locks->chkAction()) return;
  victoryBackMenu();
}

void Victory::victoryBackMenu() {
  ShowLoadingScreen();
  FXSound::buttonClick01();
  // A second call within the wait does not queue a second scene load.
  if (!IsInvoking(&Victory::Wait_victoryBackMenu)) Invoke(&Victory::Wait_victoryBackMenu, kCoverSeconds);
}

void Victory::Wait_victoryBackMenu() {
  if (GameStateIs(GameState::AdventureScene)) {
    SceneLoader::LoadScene(scenes::kAdventureMap);
    SetGameState(GameState::BeforeStart);
  } else if (GameStateIs(GameState::endlessModeScene)) {
    MenuMessage::Store(MenuMessage::kStartEndlessMode);
    SceneLoader::LoadScene(scenes::kEndlessMap);
    SetGameState(GameState::endlessModeMenu, GameState::endlessModeMenu);
  } else if (GameStateIs(GameState::PvP)) {
    SceneLoader::LoadScene(scenes::kPvpMap);
    SetGameState(GameState::PvPMenu, GameState::PvPMenu);
  } else if (GameStateIs(GameState::EndlessScene) && InQuickBattle()) {
    LeaveForNewMenu();
  }
  SetActiveIfPresent(winWheel, false);
}

void Victory::OnClick_Replay() {
  if (!BeginLeaving()) return;
  ShowLoadingScreen();
  Invoke(&Victory::Wait_OnClick_Replay, 0.01f);
  if (GameStateIs(GameState::endlessModeScene)) {
    MenuMessage::Store(MenuMessage::kStartEndlessMode);
  } else if (GameStateIs(GameState::AdventureScene)) {
    ReopenPreLevelScreen();
  }
}

// Adventure goes back to the map instead of reloading the level, after OnClick_Replay has called
// ReopenPreLevelScreen. A duel waits a further second under cover, and other modes reload their
// scene at once.
void Victory::Wait_OnClick_Replay() {
  PatternBulletPool::ReleaseAll();
  if (GameStateIs(GameState::AdventureScene)) {
    SceneLoader::LoadScene(scenes::kAdventureMap);
    SetGameState(GameState::AdventureScene, GameState::AdventureScene);
  } else if (GameStateIs(GameState::PvP)) {
    CoverScreen();
    Invoke(&ResultScreen::loadActualScene, 1);
  } else {
    loadActualScene();
  }
}

void Victory::OnClick_Next() {
  if (!BeginLeaving()) return;
  CoverScreen();
  Invoke(&Victory::Wait_OnClick_Next, kCoverSeconds);
}

// Adventure passes over the wheel, the advertisement and the unlock check by calling
// Wait_victoryBackMenu directly, and EndlessScene hands on the message already stored instead of a
// new one. Modes without a branch, such as the endless mode, take the same way as the back button.
void Victory::Wait_OnClick_Next() {
  PatternBulletPool::ReleaseAll();
  if (GameStateIs(GameState::AdventureScene)) {
    Wait_victoryBackMenu();
  } else if (GameStateIs(GameState::EndlessScene)) {
    LeaveForMenu(MenuMessage::Stored());
  } else if (GameStateIs(GameState::BossGame)) {
    LeaveForMenu(MenuMessage::kStartBossMenu);
  } else if (GameStateIs(GameState::PvP)) {
    MenuMessage::Store(MenuMessage::kNextPvp);
    getWinWheel();
  } else {
    Wait_OnClick_Back();
  }
}

}  // namespace voidlark
