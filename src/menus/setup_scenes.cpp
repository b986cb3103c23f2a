// The ways out of the main menu, and back into it.
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "foundation/persistence.h"
#include "foundation/scene_names.h"
#include "foundation/timer.h"
#include "menus/setup.h"
#include "modes/results/victory.h"
#include "platform/scene/scenes.h"

namespace voidlark {

void setup::showLoadingScreen() {
  SetActiveIfPresent(headerUI, true);
  hideHeader();
  // With a screen already opened by a command, mainMenuCanvas is left as that command set it.
  if (menuMessage == 0) SetActiveIfPresent(mainMenuCanvas, false);
  SetActiveIfPresent(loadingScreen, true);
}

void setup::hideLoadingScreen() {
  // On the first start menuCanvas is switched off and mainMenuCanvas is not touched, so the name
  // screen stays in front. On later starts mainMenuCanvas is switched on.
  if (menuMessage == 0) SetActiveIfPresent(firstStart ? menuCanvas : mainMenuCanvas, !firstStart);
  SetActiveIfPresent(loadingScreen, false);
  Log::Info("### HIDE loading screen");
}

void setup::OnLoadFailed() {
  hideLoadingScreen();
  showHeader();
}

void setup::OnClick_StartAdventure() { OpenMap(scenes::kAdventureMap, GameState::AdventureScene); }

void setup::OnClick_StartEndlessMode() { OpenMap(scenes::kEndlessMap, GameState::endlessModeMenu); }

void setup::OnClick_StartPVP() { OpenMap(scenes::kPvpMap, GameState::PvPMenu); }

void setup::OpenMap(std::string_view scene, GameState state) {
  // The menu must not be taken apart for a map that will not come.
  if (!Scenes::Has(scene)) return LoadScene(scene);
  SetActiveIfPresent(loadingScreen, true);
  initAdventureMenu();
  delTextureRenders();
  LoadScene(scene);
  // The map's state is also stored as the previous one. WaitToCollectRoutine therefore sees a
  // player who is not at home, and loads a fresh menu when a reward is due.
  SetGameState(state, state);
  SetActiveIfPresent(headerUI, true);
  SetActiveIfPresent(shopObject, false);
  SetActiveIfPresent(scrollBG, false);
  showHeader();
}

void setup::PressModeButton() {
  showLoadingScreen();
  FXSound::Play(&FXSound::ButtonClick);
}

// The state changes only for a scene that exists, so a start that cannot happen leaves the menu in
// its own state.
void setup::StartMode(std::string_view scene, GameState state) {
  if (Scenes::Has(scene)) SetGameState(state);
  LoadScene(scene);
}

void setup::OnClick_survivalBattle() {
  PressModeButton();
  // The short wait lets the loading screen be drawn before the load begins.
  Invoke(&setup::Wait_OnClick_survivalBattle, 0.1f);
}

void setup::Wait_OnClick_survivalBattle() { StartMode(scenes::kSurvivalBattle, GameState::EndlessScene); }

void setup::OnClick_endlessBattle() {
  PressModeButton();
  Invoke(&setup::Wait_OnClick_endlessBattle, 0.1f);
}

void setup::Wait_OnClick_endlessBattle() { StartMode(scenes::kEndlessBattle, GameState::endlessModeScene); }

void setup::OnClick_quickBattle(std::string_view scene) {
  PressModeButton();
  // Invoke passes no arguments, so the name waits in this member. A second press within the half
  // second replaces it.
  asyncSceneName = scene;
  Invoke(&setup::Wait_OnClick_quickBattle, 0.5f);
}

void setup::Wait_OnClick_quickBattle() { StartMode(asyncSceneName, GameState::EndlessScene); }

void setup::OnClick_powerTest() {
  PressModeButton();
  StartMode(scenes::kPowerTest, GameState::EndlessScene);
}

// A few at a time, so that no single frame has to free them all.
void setup::delTextureRenders() {
  Log::Info("Deleted? texture renders game state: {}", EnumName(CurrentGameState()));
  // The delay follows the child's index: child 0 has none and child 5 goes after 0.5 seconds. Kept
  // children still use up their step.
  for (int i = 0; i < object().child_count(); ++i) {
    const Ref<SceneObject> child = object().child(i);
    // A tag that merely contains kDontDestroyTag is enough to keep a child.
    if (child->tag().find(kDontDestroyTag) == std::string::npos) Destroy(child, 0.1f * static_cast<float>(i));
  }
  // The windows follow at 0.05, 0.1, 0.15 and 0.2 seconds.
  float delay = 0;
  for (const auto& window : {garageShipWin, garageShieldWin, garageDroneWin, garageSkinWin})
    Destroy(window, delay += 0.05f);
  Log::Info("Deleted texture renders");
}

void setup::delMainTextureRenders() {
  SetActiveIfPresent(mainMenuTextureRender, false);
  SetActiveIfPresent(mainMenuPFXTextureRender, false);
}

void setup::DestroyMenu() {
  Destroy(object());
  Destroy(header);
}

void setup::backNewMenu() {
  showLoadingScreen();
  // OnDisable cancels the menu's own Invoke calls but not this timer, so the callback checks that
  // the menu still exists.
  Timer::Invoke(
      [menu = Ref<setup>(this)] {
        if (menu) menu->loadNewMenu();
      },
      0.1f);
}

void setup::loadNewMenu() {
  backLeaderboard();
  ReturnToMenu();
}

void setup::backMainMenu() {
  if (Victory::instance) Victory::instance->ShowLoadingScreen();
  Invoke(&setup::waitedMainMenuLoading, 1);
  showLoadingScreen();
}

}  // namespace voidlark
