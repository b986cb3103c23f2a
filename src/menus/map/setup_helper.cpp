/*
 * Joins a map scene to the `setup` menu controller, which may already exist when the scene is
 * enabled or may turn up later. Enabling hides the main menu's UI and reopens a stored PvP panel;
 * starting then publishes this scene's objects in the controller's fields and decides whether the
 * main menu is visible. If `Start` finds no controller, it waits for one and runs both steps in
 * that order. Leaving for the garage or the wheel stores a command and loads the menu after a
 * short delay.
 */
#include "menus/map/setup_helper.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/settings.h"
#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "foundation/menu_message.h"
#include "foundation/profile_keys.h"
#include "foundation/timer.h"
#include "menus/map/before_play.h"
#include "menus/map/map_music.h"
#include "menus/setup.h"
#include "platform/animation/animator.h"
#include "platform/animation/triggers.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {
namespace {

using enum GameState;

constexpr float kSideMenuSpeed = 3;
/// Times the screen's aspect: how far the endless map's panel reaches below its parent.
constexpr float kEndlessPanelDepth = 2488.889f;

// Reads `setup::instance` without a test, so callers must make sure first that the controller
// exists.
void ShowMainMenu(bool shown) {
  SetActiveIfPresent(setup::instance->mainMenu, shown);
  SetActiveIfPresent(setup::instance->mainMenuCanvas, shown);
}

/// Sets the one flag that leads back to the map now shown. On any other screen they stay as they are.
void RememberMap(bool& adventure, bool& endless, bool& pvp) {
  if (!GameStateIs(AdventureScene, endlessModeMenu, PvPMenu)) return;
  // All three are written, so a flag left set by an earlier trip is cleared: from the endless map
  // they become false, true, false.
  adventure = GameStateIs(AdventureScene);
  endless = GameStateIs(endlessModeMenu);
  pvp = GameStateIs(PvPMenu);
}

void StorePvpPanel(int panel) {
  Prefs::SetInt(keys::kPvpPanel, panel);
  Prefs::Save();
}

}  // namespace

void setupHelper::Describe(Type<setupHelper>& type) {
  type.Priority(10);  // After `Main`, whose menu command sets the state that is read here.
  type.Field("mainCanvas", &setupHelper::mainCanvas).Required();
  type.Field("dowNDocMenu", &setupHelper::dowNDocMenu);
  type.Field("loadingScreen", &setupHelper::loadingScreen);
  type.Field("adventureBG", &setupHelper::adventureBG);
  type.Field("bossTextureRender", &setupHelper::bossTextureRender);
  type.Field("downButtons", &setupHelper::downButtons);
  type.Field("hideMenuCanvas", &setupHelper::hideMenuCanvas);
  type.Field("spinnerButton", &setupHelper::spinnerButton);
  type.Field("spinnerUI", &setupHelper::spinnerUI);
  type.Field("spinTimer_print", &setupHelper::spinTimer_print);
  type.Field("spinFree_print", &setupHelper::spinFree_print);
  type.Field("middleUIObject", &setupHelper::middleUIObject);
  type.Field("panelUIObject", &setupHelper::panelUIObject);
  type.Field("pos", &setupHelper::pos);
  type.Field("pos2", &setupHelper::pos2);
  type.Field("pvpScreen", &setupHelper::pvpScreen);
  type.Field("pvpMenu", &setupHelper::pvpMenu);
  type.Field("select_1vs1", &setupHelper::select_1vs1);
  type.Field("select_2vs2", &setupHelper::select_2vs2);
  type.Field("select_1vs3", &setupHelper::select_1vs3);
  type.Field("giantBossEvent", &setupHelper::giantBossEvent);
  type.Field("backGiantBossEvent", &setupHelper::backGiantBossEvent);
  type.Method("showGarage", &setupHelper::showGarage);
  type.Method("showSpinWheel", &setupHelper::showSpinWheel);
  type.Method("setSpinWheelGameState", &setupHelper::setSpinWheelGameState);
  type.Method("showLoadingScreen", &setupHelper::showLoadingScreen);
  type.Method("resetBoosterShop", &setupHelper::resetBoosterShop);
  type.Method("openLeaderBoard", &setupHelper::openLeaderBoard);
  type.Method("setBackButtonsAdventureMenu", &setupHelper::setBackButtonsAdventureMenu);
  type.Method("setHeaderBackButton", &setupHelper::setHeaderBackButton);
  type.Method("setBackGiantBossButton", &setupHelper::setBackGiantBossButton);
  type.Method("soundClick", &setupHelper::soundClick);
  type.Method("clickedButtonMusic", &setupHelper::clickedButtonMusic);
  type.Method("clickedButtonBgFX", &setupHelper::clickedButtonBgFX);
  type.Method("selectPvpPanel", &setupHelper::selectPvpPanel);
  type.Method("setPVPMode", &setupHelper::setPVPMode);
}

// The stored panel is read first because `TakeOverFromMainMenu` acts on it. The two deferred calls
// make their own checks when they run.
void setupHelper::OnEnable() {
  actualPvpPanel = Prefs::GetInt(keys::kPvpPanel, -1);
  Timer::InvokeNextFrame(this, [this] { disableMainTexture(); });
  Invoke(&setupHelper::scaleAspect, 0.01f);
  if (setup::instance) TakeOverFromMainMenu();
}

// Needs a controller. The main menu ends up hidden even with no panel to reopen; `ConnectToMenu`,
// which runs later, may show it again.
void setupHelper::TakeOverFromMainMenu() {
  setup::instance->hideActualUI();
  spinnerSetup();
  // A stored 1 reopens the 2vs2 panel, while -1 skips the block. The main menu is switched off
  // before the panel's event fires.
  if (actualPvpPanel >= 0) {
    setSlidePanel(false);
    selectPvpPanel(actualPvpPanel);
  }
  ShowMainMenu(false);
}

void setupHelper::Start() {
  instance = this;
  if (!Prefs::HasKey(keys::kPvpPanel)) StorePvpPanel(-1);
  if (setup::instance) return ConnectToMenu();

  Log::Info("Wait setup Instance");
  const auto catch_up = [this] {
    TakeOverFromMainMenu();
    ConnectToMenu();
  };
  // With no controller the takeover in `OnEnable` was skipped, so it is made up here, ahead of the
  // connection. In the reverse order it would hide the main menu that `ConnectToMenu` had just
  // shown.
  Timer::InvokeWhen(this, catch_up, [] { return static_cast<bool>(setup::instance); });
}

void setupHelper::ConnectToMenu() {
  setup& menu = *setup::instance;
  menu.showHeader();
  menu.downButtons = downButtons;
  menu.andventureUI = object();
  menu.andventureBG = adventureBG;
  menu.hideMenuCanvas = hideMenuCanvas;
  menu.hideLoadingScreen();
  Destroy(menu.mainMenuActiveCamera);

  // Both conditions are needed: a panel number stored on an earlier visit must not keep the main
  // menu hidden on another kind of map.
  const bool in_pvp_panel = PreGameStateIs(PvPMenu) && actualPvpPanel >= 0;
  // `endlessModeMenu` in either state hides the main menu, and so does a reopened PvP panel. With
  // `PreGameStateIs(PvPMenu)` and a stored -1, `in_pvp_panel` is false and the main menu shows,
  // unless the game state is `endlessModeMenu`.
  ShowMainMenu(!GameStateIs(endlessModeMenu) && !PreGameStateIs(endlessModeMenu) && !in_pvp_panel);
  if (!in_pvp_panel) setMenuAnimation(true);
  if (GameStateIs(AdventureScene) && PreGameStateIs(AdventureScene)) menu.bossTextureRenders = bossTextureRender;
  menu.chkLockSystemActionMessage();
}

void setupHelper::spinnerSetup() {
  setup& menu = *setup::instance;
  menu.spinnerButon = spinnerButton;
  menu.timerPrint = spinTimer_print;
  menu.spinWheelUI = spinnerUI;
  menu.freePrint = spinFree_print;
}

void setupHelper::disableMainTexture() {
  if (setup::instance) setup::instance->delMainTextureRenders();
}

void setupHelper::scaleAspect() {
  if (!PreGameStateIs(endlessModeMenu)) return;
  // Changes the vertical offsets alone. With `pos2` at -300 and `pos` at -120, `min.y` becomes 300
  // and `max.y` becomes -120: the lower mark loses its sign, the upper one keeps it.
  if (middleUIObject && pos && pos2) {
    Rect offsets = middleUIObject->offsets();
    offsets.min.y = std::abs(pos2->local_position().y);
    offsets.max.y = pos->local_position().y;
    middleUIObject->SetOffsets(offsets);
  }
  if (panelUIObject && Camera::Main()) {
    Rect offsets = panelUIObject->offsets();
    // The depth grows with the aspect: 0.5625 gives about -1400 and 0.45 about -1120. The value is
    // set outright, so repeated calls do not add up.
    offsets.min.y = -kEndlessPanelDepth * Camera::Main()->aspect();
    panelUIObject->SetOffsets(offsets);
  }
}

void setupHelper::Update() {
  if (PreGameStateIs(PvPMenu)) WatchMapMusic();
}

void setupHelper::showGarage() {
  // The map must be remembered before leaving, because the game state it is read from becomes
  // `HomeScene` on the way out.
  RememberMap(setup::isAdventureToGarage, setup::isEndlessModeToGarage, setup::isPvpToGarage);
  LeaveForMainMenu(MenuMessage::kStartGarage);
}

void setupHelper::showSpinWheel() {
  RememberMap(setup::isAdventureToSpin, setup::isEndlessModeToSpin, setup::isPvpToSpin);
  LeaveForMainMenu(MenuMessage::kStartSpin);
}

void setupHelper::LeaveForMainMenu(std::string_view command) {
  // The first call wins. The flag is tested and set in one step, so a tap on the wheel just after
  // one on the garage leaves the stored garage command alone and starts no second scene change.
  if (std::exchange(leaving_, true)) return;
  MenuMessage::Store(command);
  soundClick();
  const auto leave = [] {
    if (BeforePlay::intance) BeforePlay::intance->CancelAllPurchases();
    SceneLoader::ReturnToMenu();
    SetGameState(HomeScene);
  };
  Timer::Invoke(this, leave, 0.1f);
}

// The canvas and the dock are triggered even without a controller; the garage windows belong to it
// and are then skipped.
void setupHelper::closeGarage() {
  SetTriggerIfPresent(mainCanvas, "back");
  SetTriggerIfPresent(dowNDocMenu, "out");
  const Ref<setup> menu = setup::instance;
  if (!menu) return;
  for (const auto& window : {menu->garageUI, menu->garageShipWin, menu->garageDroneWin, menu->garageShieldWin}) {
    SetActiveIfPresent(window, false);
  }
}

void setupHelper::closeSpinWheel() {
  if (spinnerUI) SetTriggerIfPresent(spinnerUI->GetComponent<Animator>(), "back");
  SetTriggerIfPresent(dowNDocMenu, "out");
}

void setupHelper::setSpinWheelGameState() {
  soundClick();
  if (setup::instance) setup::instance->setSpinWheel_gameState();
}

void setupHelper::showLoadingScreen() { SetActiveIfPresent(loadingScreen, true); }

void setupHelper::setInfoPanelAnim() { SetTriggerIfPresent(mainCanvas, "infoPanel"); }

void setupHelper::resetBeforeAnim() { ResetTriggerIfPresent(mainCanvas, "infoPanel"); }

void setupHelper::slideLeftMenu() { SetTriggerIfPresent(mainCanvas, "slideLeft"); }

void setupHelper::setBoosterShopPanelAnim() {
  SetTriggerIfPresent(mainCanvas, "boosterShop");
  if (setup::instance) setup::instance->setBoosterShop();
  SetTriggerIfPresent(dowNDocMenu, "out");
}

void setupHelper::backBoosterShopPanelAnim() {
  SetTriggerIfPresent(mainCanvas, "back");
  SetTriggerIfPresent(dowNDocMenu, "out");
}

void setupHelper::resetBoosterShop() { ResetTriggerIfPresent(mainCanvas, "boosterShop"); }

void setupHelper::openLeaderBoard() {
  setMenuAnimation(false);
  soundClick();
  SetTriggerIfPresent(mainCanvas, "leaderboard");
  if (!setup::instance) return;
  SetActiveIfPresent(setup::instance->leaderboardBackButton, true);
  SetActiveIfPresent(setup::instance->beforeMenuButtonObject, false);
}

// Sends the same trigger as `openLeaderBoard`, not `back`, so the animator has to tell opening
// from closing by its current state.
void setupHelper::backLeaderBoard() {
  SetTriggerIfPresent(mainCanvas, "leaderboard");
  setMenuAnimation(true);
}

void setupHelper::downMenuAnimation() {
  setMenuAnimation(true);
  SetTriggerIfPresent(dowNDocMenu, "out");
  if (!Settings::instance) return;
  Settings::instance->SetEnabled(false);
  Settings::instance->SetEnabled(true);
}

// Hiding deactivates the animators' objects and plays no closing animation. Empty entries in the
// controller's list are skipped.
void setupHelper::setMenuAnimation(bool shown) {
  if (!setup::instance) return;
  for (const Ref<Animator>& animator : setup::instance->menuAnimators) {
    if (!animator) continue;
    animator->object().SetActive(shown);
    animator->speed = kSideMenuSpeed;
  }
}

void setupHelper::setSlidePanel(bool shown) {
  if (!setup::instance) return;
  ShowMainMenu(shown);
  setup::instance->InOutMenu();
}

void setupHelper::setBackButtonsAdventureMenu(bool shown) {
  if (setup::instance) setup::instance->setBackButtonsAdventureMenu(shown);
}

void setupHelper::setHeaderBackButton(bool shown) {
  if (setup::instance) SetActiveIfPresent(setup::instance->headerBackButton, shown);
}

void setupHelper::setBackGiantBossButton(bool shown) {
  if (setup::instance) setup::instance->setBackGiantBossButton(shown);
}

void setupHelper::soundClick() { FXSound::buttonClick01(); }

void setupHelper::clickedButtonMusic() { Settings::ButtonMusicClicked(); }

void setupHelper::clickedButtonBgFX() { Settings::ButtonBackgroundMusicClicked(); }

// Panels 0, 1 and 2 fire their events; another number fires none but is stored all the same.
// `actualPvpPanel` is not changed here: `OnEnable` takes it from the store.
void setupHelper::selectPvpPanel(int panel) {
  if (panel == 0) select_1vs1();
  if (panel == 1) select_2vs2();
  if (panel == 2) select_1vs3();
  StorePvpPanel(panel);
}

void setupHelper::setPVPMode(int format) {
  // The format must fit both lists before anything changes, so the controller never gets a screen
  // without its menu. With three screens and two menus, format 2 returns here and leaves the game
  // state alone.
  if (!CheckIndex(pvpScreen, format, "pvpScreen") || !CheckIndex(pvpMenu, format, "pvpMenu")) return;
  if (setup::instance) {
    setup::instance->pvpScreen = pvpScreen[format];
    setup::instance->pvpMenu = pvpMenu[format];
  }
  SetGameState(BeforeStart);
}

}  // namespace voidlark
