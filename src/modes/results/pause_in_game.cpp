/*
 * Ends a pause, either back into the fight or out to the menu or map that fits the current mode.
 * The pause is shared global state: PlayScenes::PauseGame sets the time scale to 0 and CheckPaused
 * to 1, and OnClick_Resume and OnClick_Home both put these back. Resuming also returns the
 * controls through PlayScenes, while going home picks a scene by game state.
 */
#include "modes/results/pause_in_game.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "foundation/scene_loader.h"
#include "foundation/scene_names.h"
#include "modes/results/adventure_stars.h"
#include "modes/results/level_exit.h"
#include "modes/results/play_scenes.h"
#include "platform/ui/button.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"

namespace voidlark {

void PauseInGame::Describe(Type<PauseInGame>& type) {
  type.Field("btn_Resume", &PauseInGame::btn_Resume).Required();
  type.Field("btn_Home", &PauseInGame::btn_Home).Required();
  type.Field("btn_Quit", &PauseInGame::btn_Quit);
  type.Field("btn_BackHome", &PauseInGame::btn_BackHome);
  type.Field("panel_Pause", &PauseInGame::panel_Pause).Required();
  type.Field("loadingScreen", &PauseInGame::loadingScreen);
  type.Method("OnClick_BackHome", &PauseInGame::OnClick_BackHome);
  type.Method("waitedLoadMenu", &PauseInGame::waitedLoadMenu);
}

void PauseInGame::Start() {
  btn_Resume->click.Subscribe(this, &PauseInGame::OnClick_Resume);
  btn_Home->click.Subscribe(this, &PauseInGame::OnClick_Home);
  if (btn_Quit) btn_Quit->click.Subscribe(this, &PauseInGame::OnClick_Quit);
  // A duel is left through its own confirmation, and counts as lost.
  btn_Home->object().SetActive(!GameStateIs(GameState::PvP));
  Time::SetScale(0);
}

void PauseInGame::OnClick_Resume() {
  if (PlayScenes::instance) PlayScenes::instance->SetPlayControls(true);
  const Ref<Player> ship = Player::instance;
  // A ship with a retarder resumes with that effect switched off and its time refilled to
  // retarterTime; AfterResurrection is then called on it after a delay of 2.
  if (ship && ship->retarder) {
    ship->curRetarderTime = ship->retarterTime;
    ship->activatedRetarder = false;
    Invoke(&PauseInGame::AfterResurrection, 2);
  }
  PlayScenes::CheckPaused = 0;
  FXSound::buttonClick01();
  Time::SetScale(1);
  Music::playMusic();
  panel_Pause->SetActive(false);
  // A ship that was shot down just before the pause stays down.
  const bool lost = GameManagerBehavior::Instance && GameManagerBehavior::Instance->gameOver;
  if (ship && !lost) ship->object().SetActive(true);
}

void PauseInGame::AfterResurrection() {
  // The ship is looked up again because it may be gone by the time the delayed call arrives.
  if (Player::instance) Player::instance->AfterResurrection();
}

void PauseInGame::OnClick_Home() {
  SetActiveIfPresent(loadingScreen, true);
  // The time scale is global, so leaving it at 0 would carry the freeze into the next scene.
  Time::SetScale(1);
  PlayScenes::CheckPaused = 0;
  // Stopping the source comes before the click, so that it cannot cut the click short.
  FXSound::StopOwnSource();
  FXSound::buttonClick01();
  if (GameStateIs(GameState::AdventureScene)) {
    // Restoring the stars comes before Prefs::Save, so that anything it changes in the prefs is
    // saved before the map loads.
    StarNumberLoadBack();
    HidePreLevelButtons();
    Prefs::Save();
    SceneLoader::LoadScene(scenes::kAdventureMap);
  } else if (InGiantBossFight()) {
    MenuMessage::Store(MenuMessage::kStartGiantBossMenu);
    SceneLoader::LoadScene(scenes::kAdventureMap);
  } else if (GameStateIs(GameState::tryDrone, GameState::tryShield)) {
    LeaveTrialFlight();
  } else {
    // The message is stored before the scene changes. BossGame leads to the boss menu, for
    // example, and a state that no branch names falls through to the game menu.
    MenuMessage::Store(GameStateIs(GameState::tryShip)    ? MenuMessage::kStartGarage
                       : GameStateIs(GameState::BossGame) ? MenuMessage::kStartBossMenu
                                                          : MenuMessage::kStartGameMenu);
    SceneLoader::ReturnToMenu();
  }
}

void PauseInGame::StarNumberLoadBack() { RestoreSavedStars(); }

void PauseInGame::OnClick_Quit() { FXSound::buttonClick01(); }

void PauseInGame::OnClick_BackHome() {
  SetActiveIfPresent(loadingScreen, true);
  FXSound::buttonClick01();
  waitedLoadMenu();
}

void PauseInGame::waitedLoadMenu() { SceneLoader::LoadScene(scenes::kMain); }

}  // namespace voidlark
