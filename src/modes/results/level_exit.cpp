/*
 * Answers what kind of fight is ending and carries out the exits that several screens share. The
 * kind is read from the current and the previous game state, so an exit has to ask before it calls
 * SetGameState. Where the next menu or map needs word of what to open, the message is stored
 * before the scene changes.
 */
#include "modes/results/level_exit.h"

#include "ads/ad_manager.h"
#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "menus/map/select_level.h"
#include "menus/setup.h"
#include "modes/boss_selector.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "play/level_manager_base.h"
#include "ship/game_skills.h"

namespace voidlark {

bool InGiantBossFight() { return GameStateIs(GameState::BossGame) && PreGameStateIs(GameState::AdventureScene); }

bool InTrialFlight() { return GameStateIs(GameState::tryShip, GameState::tryDrone, GameState::tryShield); }

// Null without a selector or a chosen boss, so callers have to check.
Ref<MoveEnemy> FoughtBoss() {
  const Ref<bossSelector> selector = bossSelector::instance;
  return selector && selector->actualBoss ? selector->actualBoss->GetComponent<MoveEnemy>() : nullptr;
}

std::string BossModeName() {
  return std::string(EnumName(bossSelector::instance ? bossSelector::instance->actualBossMode : bossMode::Normal));
}

// The boss number is padded to two digits: the prefix "boss_finished_boss" and boss 3 give
// "boss_finished_boss03".
void LogBossResult(std::string_view event_prefix, std::string_view outcome) {
  if (!bossSelector::instance) return;
  Analytics::Log(fmt::format("{}{:02}", event_prefix, bossSelector::instance->selectedBoss), "result",
                 fmt::format("{}_{}", BossModeName(), outcome));
}

void LogEndlessResult(std::string_view outcome) {
  // Without a level manager the wave is reported as 0.
  const int wave = LevelManagerBase::BaseInstance ? LevelManagerBase::BaseInstance->CurrentWaveIndex() : 0;
  Analytics::Log(fmt::format("Endless_finish_level{:02}", EndlessLevelNumber()),
                 {{"Result", std::string(outcome)}, {"Wave", std::to_string(wave)}});
}

int EndlessLevelNumber() { return setup::instance ? setup::instance->selectedEndlessLevel + 1 : 1; }

// A Gameover_wheel_rate of 30 lets the rolls 0 to 29 through, 30 in 100. The draw is made anew on
// every call, so two calls for the same level can disagree.
bool DrawPrizeWheel() {
  const int roll = Random::Range(0, 100);
  return gameSkills::Instance && roll < gameSkills::Instance->Gameover_wheel_rate && AdManager::AdsReady() &&
         AdManager::Instance->CanShowRewarded();
}

void HideMenuHeader() {
  if (setup::instance) setup::instance->hideHeader();
}

void HidePreLevelButtons() {
  if (setup::instance) SetActiveIfPresent(setup::instance->beforeMenuButtonObject, false);
}

void ShowMenuLoadingScreen() {
  if (setup::instance) setup::instance->showLoadingScreen();
}

void RefreshMenuCounters() {
  if (setup::instance) setup::instance->refreshCoin();
}

void ReopenPreLevelScreen() {
  // An endless run may have come from its panel rather than the map's button, and names its level itself.
  if (GameStateIs(GameState::endlessModeScene)) SelectLevel::replayLevel = EndlessLevelNumber() - 1;
  SelectLevel::message = SelectLevel::kReplayMessage;
}

void LeaveForMenu(std::string_view message) {
  MenuMessage::Store(message);
  SceneLoader::ReturnToMenu();
  SetGameState(GameState::HomeScene);
}

void LeaveTrialFlight() {
  // This way bypasses the main menu: the garage opens over the adventure map, so the state becomes
  // AdventureScene and not HomeScene.
  if (PreGameStateIs(GameState::AdventureScene)) {
    MenuMessage::Store(MenuMessage::kAdventureGarage);
    HidePreLevelButtons();
    SceneLoader::LoadScene(scenes::kAdventureMap);
    SetGameState(GameState::AdventureScene);
    return;
  }
  // The state is compared here, before LeaveForMenu replaces it with HomeScene. A ship trial
  // matches neither test and gets kStartGarage.
  LeaveForMenu(GameStateIs(GameState::tryDrone)    ? MenuMessage::kStartDroneGarage
               : GameStateIs(GameState::tryShield) ? MenuMessage::kStartShieldGarage
                                                   : MenuMessage::kStartGarage);
}

// Works without the menu controller too, by loading the menu directly.
void LeaveForNewMenu() {
  if (setup::instance) {
    setup::instance->backNewMenu();
  } else {
    SceneLoader::ReturnToMenu();
  }
  SetGameState(GameState::HomeScene);
}

}  // namespace voidlark
