// The shop's tabs, and what they hide of the screen that they open over.
#include "menus/main.h"
#include "menus/map/setup_helper.h"
#include "menus/navigation/fight_origin.h"
#include "menus/navigation/menu_screens.h"
#include "modes/results/level_failed_ui_controller.h"
#include "modes/results/victory.h"

namespace voidlark {
namespace {

using enum GameState;

}  // namespace

// Over the settings popup hideActualUI() hides the header's back button and puts up
// hideShopButton, so the header's button must not be shown again here.
void MenuScreens::setCoinShop() {
  if (!OpenShopTab(coinWin)) return;
  if (!PreGameStateIs(SettingPopup)) Show(headerBackButton);
}

void MenuScreens::setDiamondShop() {
  if (!OpenShopTab(diamondWin)) return;
  Show(headerBackButton);
  // Reached only once the tab is open; a refused shop leaves the time scale as it was.
  Time::SetScale(1);
}

// Bypasses OpenShopTab(), so the game state stays as it is and hideActualUI() does not run. That
// is why this tab has a back button and a way out of its own.
void MenuScreens::setBoosterShop() {
  ShowShopTab(boosterWin);
  Show(boosterBackButton);
}

void MenuScreens::backBoosterShop() {
  if (setupHelper::instance) setupHelper::instance->backBoosterShopPanelAnim();
  Hide(boosterWin, shopObject);
}

// False means that nothing was switched, and the callers must then leave their buttons alone too.
// That happens in a PvP state entered straight from the home screen.
bool MenuScreens::OpenShopTab(Ref<SceneObject> tab) {
  if (GameStateIs(PvP) && PreGameStateIs(HomeScene)) {
    Log::Info("Cancel Shop");
    return false;
  }
  ShowShopTab(tab);
  Hide(boosterBackButton, leaderboardBackButton);
  // Changing tabs inside the shop skips this, or the shop would be recorded as the screen to go
  // back to.
  if (!GameStateIs(Shop)) {
    // Must be read before SetGameState() below, which replaces the previous state.
    if (InFightScene()) fight_origin = PreGameState();
    // From the page of a PvP format, the way back leads to the PvP map.
    SetGameState(Shop, IsOn(pvpMenu) ? PvPMenu : CurrentGameState());
  }
  // Comes after the state change, because it takes the previous state for the screen under the
  // shop and also tests for Shop itself.
  hideActualUI();
  return true;
}

void MenuScreens::ShowShopTab(Ref<SceneObject> tab) {
  Hide(fakeBackButton, mainMenuTextureRender);
  Show(shopObject, scrollBG);
  for (const Ref<SceneObject>& each : {coinWin, diamondWin, lootBoxWin, boosterWin}) {
    SetActiveIfPresent(each, each == tab);
  }
}

// A victory screen takes precedence over a failed one, and with neither nothing happens. The
// screen restarts only when its panels come back, not when they are hidden.
void MenuScreens::ShowResultPanels(bool shown) {
  const auto show = [shown](auto& screen) {
    if (shown) Restart(Ref<SceneObject>(screen.object()));
    screen.setPanels(shown);
  };
  if (Victory::instance) {
    show(*Victory::instance);
  } else if (LevelFailedUIController::instance) {
    show(*LevelFailedUIController::instance);
  }
}

void MenuScreens::hideActualUI() {
  Log::Info("Under the shop: {}", EnumName(PreGameState()));
  switch (PreGameState()) {
    case HomeScene:
      // The garage is left alone only when the shop opens while pvpScreen is on.
      if (!GameStateIs(Shop) || !IsOn(pvpScreen)) CloseGarage();
      break;
    case AdventureScene:
      SlideMapAway();
      if (andventureUI) Hide(andventureBG);
      break;
    case SettingPopup:
      if (Main::instance) Main::instance->OnClick_CloseSetting();
      SlideMapAway();
      // Set again after the popup's own close handler, so that the state ends as Shop whatever
      // that handler does.
      SetGameState(Shop);
      Show(hideShopButton);
      Hide(fakeBackButton, headerBackButton, fakeBackShipkButton);
      break;
    case CreditsPopup:
      if (Main::instance) Main::instance->OnClick_CloseCredits();
      SlideMapAway();
      SetGameState(Shop);
      break;
    case GameState::Profile:
      SetGameState(Shop);
      Hide(hideShopButton, fakeBackButton, headerBackButton, fakeBackShipkButton);
      Show(hideShopBackProfile);
      break;
    case Garage:
      KeepOneGarageWindow();
      Hide(textureRenderGarageFX);
      break;
    case GarageSkin:
      CloseGarage();
      Hide(garageSkinWin, fakeBackShipkButton);
      break;
    case SpinWheel:
      Hide(fakeBackButton, mainMenuUI);
      // Without a main menu the wheel lies over a map, so the wheel and the map have to make way
      // as well.
      if (GameStateIs(Shop) && !mainMenuUI) {
        Hide(spinWheelUI);
        SlideMapAway();
      }
      break;
    case gameSkillWheel: Hide(gameSkillWheelWin); break;
    case PvP:
      if (!Victory::instance && GameStateIs(Shop)) Hide(coinWin, diamondWin);
      ShowResultPanels(false);
      break;
    case PvPMenu: showHeader(); break;
    case GameMenu:
      CloseGarage();
      Hide(gameMenuWin);
      break;
    case BossMenu:
      CloseGarage();
      Hide(bossWin, bossTextureRenders);
      break;
    case selectBooster: Show(beforeMenuButtonObject); break;
    default: break;
  }
}

// The first open window in list order stays and the later ones are hidden. With the drone and skin
// windows both on, the drone window sets `found` and the skin window goes.
void MenuScreens::KeepOneGarageWindow() {
  bool found = false;
  for (const Ref<SceneObject>& window : {garageShipWin, garageDroneWin, garageShieldWin, garageSkinWin}) {
    if (found) Hide(window);
    found = found || IsOn(window);
  }
}

}  // namespace voidlark
