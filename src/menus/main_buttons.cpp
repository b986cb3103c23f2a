/*
 * Answers the taps on the home screen and on the maps. Buttons that lead to a fight or a map show
 * the loading screen of the shared `setup`, load a scene and set the game state; popup buttons
 * open a panel below this object, and the closing button uses the previous state to find the way
 * back. Handlers that start scenes need `setup::instance`, while the popup handlers also work
 * without it.
 */
#include "ads/ad_manager_utilities.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/scene_names.h"
#include "menus/main.h"
#include "menus/popups/credits_panel.h"
#include "menus/popups/menu_panel_animation.h"
#include "menus/popups/options_panel.h"
#include "menus/setup.h"
#include "online/leaderboards/leaderboard_gui.h"
#include "platform/engine.h"

namespace voidlark {
namespace {

using enum GameState;

void Click() { FXSound::Play(&FXSound::ButtonClick); }

// The common path of the scene buttons. The loading screen goes up before the load is requested,
// so that it covers the change.
void StartScene(std::string_view scene, GameState state) {
  Click();
  setup::instance->showLoadingScreen();
  setup::LoadScene(scene);
  SetGameState(state);
}

}  // namespace

void Main::Describe(Type<Main>& type) {
  type.Method("OnClick_Setting", &Main::OnClick_Setting);
  type.Method("OnClick_Credits", &Main::OnClick_Credits);
  type.Method("OnClick_CloseSetting", &Main::OnClick_CloseSetting);
  type.Method("OnClick_CloseCredits", &Main::OnClick_CloseCredits);
  type.Method("OnClick_Start", &Main::OnClick_Start);
  type.Method("OnClick_quickBattle", &Main::OnClick_quickBattle);
  type.Method("OnClick_multiPlayer", &Main::OnClick_multiPlayer);
  type.Method("OnClick_StartEndless", &Main::OnClick_StartEndless);
  type.Method("OnClick_ExtraNehezites", &Main::OnClick_ExtraNehezites);
  type.Method("OnClick_StartShipTest", &Main::OnClick_StartShipTest);
  type.Method("OnClick_droneShild", &Main::OnClick_droneShild);
  type.Method("OnClick_LeaderBoard", &Main::OnClick_LeaderBoard);
  type.Method("closeLeaderBoard", &Main::closeLeaderBoard);
  type.Method("OnClick_FreeCoins", &Main::OnClick_FreeCoins);
  type.Method("OnClick_Exit", &Main::OnClick_Exit);
  type.Method("soundClick", &Main::soundClick);
}

void Main::OnEnable() {
  // The previous state counts too, since a popup over the home screen has a state of its own.
  if (setup::instance && (GameStateIs(HomeScene) || PreGameStateIs(HomeScene))) {
    setup::instance->enableAllMainTextureRender();
  }
}

void Main::Start() {
  // The `Main` that started last answers for `instance`, as each scene may bring its own.
  instance = this;
  if (setup::instance) setup::instance->messageChk();
}

// `Panel` is the component that marks the popup to open under this object. The textures rendered
// for the main menu are switched off behind it until `reinitMainMenu` turns them on again.
template <class Panel>
void Main::OpenPopup(GameState state) {
  Click();
  OpenPopupWith<Panel>(object());
  SetGameState(state);
  if (setup::instance) setup::instance->disableMainTextureRender();
}

void Main::OnClick_Setting() { OpenPopup<OptionsPanel>(SettingPopup); }

void Main::OnClick_Credits() { OpenPopup<CreditsPanel>(CreditsPopup); }

void Main::OnClick_CloseSetting() {
  Click();
  // The previous state tells where the popup was opened: `AdventureScene` leads back to the map,
  // anything else to the home screen.
  SetGameState(PreGameStateIs(AdventureScene) ? AdventureScene : HomeScene);
  // The menu returns 0.05 seconds after the tap, not in the same call.
  Invoke(&Main::reinitMainMenu, 0.05f);
}

void Main::reinitMainMenu() {
  // Runs from a timer and also on maps, so both the setup and its menu window may be absent.
  if (!setup::instance || !setup::instance->mainMenuWin) return;
  setup::instance->enableMainTextureRender();
  setup::instance->mainMenuWin->SetActive(true);
}

void Main::OnClick_Start() { StartScene(scenes::kAdventureMap, BeforeStart); }

void Main::OnClick_quickBattle() {
  setup::instance->showLoadingScreen();
  // Only the load and the state change are put off; the loading screen is already up by then.
  Invoke(&Main::Wait_OnClick_quickBattle, 0.01f);
  Click();
}

void Main::Wait_OnClick_quickBattle() {
  setup::LoadScene(scenes::kQuickBattle);
  SetGameState(EndlessScene);
}

void Main::OnClick_multiPlayer() { StartScene(scenes::kMultiplayer, EndlessScene); }

void Main::OnClick_StartEndless() { StartScene("Endless", EndlessScene); }

void Main::OnClick_droneShild() { StartScene("drone_shield_stb", EndlessScene); }

// Sets the adventure state and shows the header through `setup`, unlike the other test scenes,
// which count as `EndlessScene`.
void Main::OnClick_ExtraNehezites() {
  SetActiveIfPresent(setup::instance->loadingScreen, true);
  setup::LoadScene("ExtraNehezites");
  setup::instance->setAdventure_gameState();
  setup::instance->showHeader();
}

// Nothing is shown for the first 0.2 seconds; the click sound and the loading screen come from
// `StartScene` after the wait.
void Main::OnClick_StartShipTest() { Invoke(&Main::wait_OnClick_StartShipTest, 0.2f); }

void Main::wait_OnClick_StartShipTest() {
  StartScene("ship_test", EndlessScene);
  // The ad is requested after the scene load. Its callbacks only log, so the test does not depend
  // on whether the video was watched.
  AdManagerUtilities::ShowRewardedFor(this, &Main::OnVideoPlayed, &Main::OnVideoClosed);
}

void Main::OnVideoPlayed(int /*reward*/) { Log::Info("Continue: Reward earned"); }

void Main::OnVideoClosed() { Log::Info("Continue: Video closed"); }

void Main::OnClick_LeaderBoard() {
  Click();
  Log::Info("Clicked Leaderboard");
}

void Main::closeLeaderBoard() {
  // The leaderboard window may not exist in this scene.
  if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->Close();
}

void Main::OnClick_FreeCoins() { Click(); }

void Main::OnClick_Exit() {
  Click();
  Engine::Quit();
}

void Main::soundClick() { setup::soundClick(); }

}  // namespace voidlark
