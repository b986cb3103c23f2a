/*
 * Takes the menus one step back. After a short delay, waited_backGameState calls showActualUI,
 * which picks a handler by preGameState, the screen to return to. The handler branches on the
 * current state, the screen being left, switches the windows and in many branches writes a new
 * state. waited_backGameState then reads preGameState again and completes the step. The static
 * flags inherited from MenuHeader can divert the way out of the garage or the wheel to the map it
 * was opened from. Header updates are often delayed, so they see the state as the handler leaves
 * it.
 */
#include "menus/navigation/menu_back_navigation.h"

#include "ads/ad_manager_utilities.h"
#include "foundation/menu_message.h"
#include "foundation/profile_keys.h"
#include "foundation/scene_loader.h"
#include "foundation/utilities.h"
#include "garage/garage_setup.h"
#include "menus/map/setup_helper.h"
#include "menus/navigation/fight_origin.h"
#include "online/leaderboards/leaderboard_gui.h"
#include "platform/animation/animator.h"

namespace voidlark {
namespace {

using enum GameState;

}  // namespace

void MenuBackNavigation::Describe(Type<MenuBackNavigation>& type) {
  type.Extends<MenuScreens>();
  type.Method("backGameState", &MenuBackNavigation::backGameState);
  type.Method("showActualUI", &MenuBackNavigation::showActualUI);
  type.Method("backSpinToAdventure", &MenuBackNavigation::backSpinToAdventure);
  type.Method("backSpinToEndlessMode", &MenuBackNavigation::backSpinToEndlessMode);
  type.Method("backSpinToPvpMode", &MenuBackNavigation::backSpinToPvpMode);
  type.Method("backGarageToAdventure", &MenuBackNavigation::backGarageToAdventure);
  type.Method("backGarageToEndlessMode", &MenuBackNavigation::backGarageToEndlessMode);
  type.Method("backGarageToPvpMode", &MenuBackNavigation::backGarageToPvpMode);
  type.Method("setAdventureGarage", &MenuBackNavigation::setAdventureGarage);
  type.Method("setAdventureToGarage", &MenuBackNavigation::setAdventureToGarage);
  type.Method("setEndlessModeToGarage", &MenuBackNavigation::setEndlessModeToGarage);
}

void MenuBackNavigation::waited_backGameState() {
  // In a fight's scene there is only the shop to leave: a second tap must not skip the result and its prizes.
  if (InFightScene() && !GameStateIs(Shop)) return;
  // Must be asked before showActualUI, which may replace Garage as the current state.
  if (GameStateIs(Garage) && AdManagerUtilities::CanShowInterstitialCustomOrder()) {
    AdManagerUtilities::ShowInterstitialCustomOrder();
  }
  Log::Info("*** backGameState-> Aktuális pre: {} {}", EnumName(PreGameState()), EnumName(CurrentGameState()));
  setDownButtons(true);
  showActualUI();
  // From here on preGameState is what the handler left, not necessarily what it was on entry. When
  // the shop was opened over the quick battle, that screen is its own return point;
  // setQuickBattleState opens it anew and stores GameMenu instead, so the next step back leads on.
  if (PreGameStateIs(QuickBattleMenu)) {
    setQuickBattleState();
    Log::Info("Set Quick Battle");
  } else if (mainMenu) {
    // Completes the handlers that switch windows without writing a state, such as the one for
    // gameSkillWheel. A rewritten return point counts too: leaving BossMenu for home stores
    // GameMenu twice, so GameMenu is set here and the home canvas below is skipped.
    SetGameState(PreGameState());
  }
  if (PreGameStateIs(HomeScene)) setMenuCanvas(true);
  // Comes last because the code above still needs preGameState as the shop's way back. From here
  // the result screen needs the fight's origin again.
  if (InFightScene()) SetPreGameState(fight_origin);
}

// The switch is on the destination, so one case can serve several screens being left. A
// destination that isn't listed changes nothing here.
void MenuBackNavigation::showActualUI() {
  switch (PreGameState()) {
    case HomeScene: return BackToHome();
    case AdventureScene:
    case endlessModeMenu: return BackToMap();
    case EndlessScene: return BackToFight(MenuMessage::kStartGameMenu);
    case BossGame: return BackToFight(MenuMessage::kStartBossMenu);
    case BeforeStart: return BackToBeforeStart();
    case SettingPopup:
    case CreditsPopup: return BackToPopup();
    case Garage:
    case GarageSkin: return BackToGarage();
    case SpinWheel: return BackToSpinWheel();
    case PvPMenu: return BackToPvpMenu();
    case GameMenu: return BackToGameMenu();
    case BossMenu: return BackToBossMenu();
    case endlessModeScene:
    case tryShip:
    case tryDrone:
    case tryShield:
      // For these destinations the shop is the one screen that can be left. From any other state
      // the call does nothing, so a running flight keeps its state.
      if (!GameStateIs(Shop)) return;
      RefreshHeader();
      return SetGameState(PreGameState());
    // No state is written here; waited_backGameState sets it afterwards if there is a mainMenu.
    case gameSkillWheel:
      CloseGarage();
      CloseShop();
      RestartHeaderWithoutBack();
      return Show(fakeBackButton, gameSkillWheelWin);
    case PvP:
      if (!GameStateIs(Shop)) return;
      Hide(shopObject);
      CloseShopTabs();
      RestartHeaderWithoutBack();
      // The result panels come back once the shop is gone; BackToHome hides them when the PvP
      // result itself is left.
      return ShowResultPanels(true);
    case QuickBattleMenu:
      if (!GameStateIs(Shop)) return;
      RefreshHeader();
      Show(mainMenuWin, quickBattleCanvas);
      Hide(gameMenuWin);
      Rebind(quickBattleAnimator);
      return SetGameState(QuickBattleMenu);
    default: return;
  }
}

// Home is the stored return point of many screens, so each case undoes what its own screen had
// switched. The default covers the rest with a full rebuild of the home view.
void MenuBackNavigation::BackToHome() {
  switch (CurrentGameState()) {
    case PvPMenu:
      if (!mainMenuTextureRender) return;
      Show(mainMenuTextureRender, mainMenuCanvas);
      Fire(AnimatorOf(pvpMenu), "out");
      Hide(headerBackButton);
      resetMenuAnimations();
      // The window is dealt with a second after the "out" trigger, which leaves the animation time
      // to play.
      return Invoke(&MenuWindows::disablePvPMenu, 1);
    case Shop:
      // setMenuAnim returns at once while firstStart is set, so the garage and the shop are closed
      // here as well.
      UncoverMenu();
      setMenuAnim();
      enableMainTextureRender();
      RestartHeaderWithoutBack();
      if (Find("lootBoxMask")) Show(backLootBoxButton);
      return;
    case GameMenu:
      // Left before it had finished opening: it must not open again over the home screen.
      CancelInvoke(&MenuScreens::setGameMenuState);
      // This branch leaves the state as it is. waited_backGameState then sets HomeScene and
      // switches the menu canvas on.
      CloseGarage();
      CloseShop();
      enableAllMainTextureRender();
      RestartHeaderWithoutBack();
      Hide(gameCanvas, gameCanvas_dummy);
      return Restart(mainMenuCanvas);
    case Garage: return LeaveGarage();
    // setBoss_gameState stores HomeScene as the return point, yet the way out leads to the game
    // menu. With GameMenu written as both states, the next step back reaches the first branch of
    // BackToGameMenu and goes home from there.
    case BossMenu:
      UncoverMenu();
      Show(headerBackButton, gameCanvas);
      Hide(menuCanvas, bossWin, bossTextureRenders);
      return SetGameState(GameMenu, GameMenu);
    case PvP: ShowResultPanels(false); [[fallthrough]];
    default:
      Hide(textureRenderGarageFX, spinWheelUI);
      CloseShop();
      Show(mainMenuUI);
      ShowHomeHeader();
      // Runs 0.05 s later, so HomeScene is already the state by then.
      Invoke(&MenuWindows::reinitMainMenu, 0.05f);
      return SetGameState(HomeScene);
  }
}

// Has two ways out: without a flag the garage windows play their exit and the home menu returns,
// otherwise the map that the garage was opened from is started again.
void MenuBackNavigation::LeaveGarage() {
  Hide(Dock());
  Invoke(&MenuWindows::waitedEnableButtons, 1.2f);
  if (!isAdventureToGarage && !isEndlessModeToGarage && !isPvpToGarage) {
    for (const Ref<SceneObject>& window : {garageShipWin, garageDroneWin, garageShieldWin}) {
      Fire(AnimatorOf(window), "exit");
    }
    isAdventureGarage = false;
    // setMenuAnim rewrites the state and resets the menu animations, so it is held back until the
    // exit triggers have been fired.
    return Invoke(&MenuScreens::setMenuAnim, 0.1f);
  }
  // Reading a flag also clears it, so one visit to the garage leads back to the map once. The
  // map's garage mark is set before the map starts.
  if (std::exchange(isAdventureToGarage, false)) {
    isAdventureGarage = true;
    OnClick_StartAdventure();
  }
  if (std::exchange(isEndlessModeToGarage, false)) {
    isEndlessModeGarage = true;
    OnClick_StartEndlessMode();
  }
  if (std::exchange(isPvpToGarage, false)) OnClick_StartPVP();
}

// Serves the adventure map and the endless mode's menu. What happens depends on what lies over the
// map, and with nothing over it the map itself is left.
void MenuBackNavigation::BackToMap() {
  // On the map both states are AdventureScene, so an open loot box can be told apart only by its
  // object. Without this test, closing the box would fall to the default below and reload the main
  // menu.
  if (GameStateIs(AdventureScene) && PreGameStateIs(AdventureScene) && Find("lootBox")) {
    Fire(AnimatorOf(Find("LootBoxExternal")), "out");
    return Restart(mainMenu, mainMenuCanvas);
  }
  switch (CurrentGameState()) {
    case SpinWheel:
      if (setupHelper::instance) setupHelper::instance->closeSpinWheel();
      SlideMapBack();
      // Without the adventure's interface the state isn't written here, and waited_backGameState
      // may still set the return point.
      if (andventureUI) SetGameState(AdventureScene);
      return;
    case Garage: return LeaveGarageOnMap();
    case Shop: return LeaveShopOnMap();
    default:
      // The order matters: CancelAllPurchases looks for an object in the present scene, and the
      // menu command has to be stored before the load that brings up the new menu.
      CancelAllPurchases();
      MenuMessage::Store(MenuMessage::kStartGameMenu);
      ReloadMenu(Kept::Destroy);
      return SetGameState(HomeScene, AdventureScene);
  }
}

void MenuBackNavigation::LeaveGarageOnMap() {
  if (setupHelper::instance) setupHelper::instance->closeGarage();
  RefreshHeader();
  Hide(garageRender);
  // The stored dock is replaced only when the search finds one; otherwise the one remembered from
  // earlier is used.
  if (const Ref<SceneObject> found = Find("DownDock")) garageSetup::garageDownDoc = found;
  const Ref<SceneObject> dock = garageSetup::garageDownDoc;
  Show(dock);
  Rebind(AnimatorOf(dock));
  // The trigger follows the Rebind, which starts the animator afresh and could otherwise drop it.
  Fire(AnimatorOf(dock), "enableButton");
  Rebind(GetComponent<Animator>());
  SetGameState(AdventureScene);
}

void MenuBackNavigation::LeaveShopOnMap() {
  RestoreMap();
  RefreshHeader();
  Hide(headerBackButton, mainMenu, mainMenuCanvas);
  // The endless mode stops here with the menu's root hidden and no state written. The adventure
  // goes on to switch the root back on.
  if (PreGameStateIs(endlessModeMenu)) return;
  Show(mainMenu, mainMenuCanvas);
  // A leaderboard that was open under the shop is still open, so it gets its own back button
  // again.
  if (LeaderboardGUI::Instance && IsOn(LeaderboardGUI::Instance->object())) Show(leaderboardBackButton);
  SetGameState(AdventureScene);
}

// menu_command names the screen that the new main menu should open, and matters only when the
// fight's screen itself is left. From the shop the fight's scene stays loaded, and only the header
// and the state change.
void MenuBackNavigation::BackToFight(std::string_view menu_command) {
  if (GameStateIs(Shop)) {
    RefreshHeader();
    Hide(headerBackButton);
    return SetGameState(PreGameState());
  }
  MenuMessage::Store(menu_command);
  ReloadMenu(Kept::Leave);
  SetGameState(HomeScene);
}

void MenuBackNavigation::BackToBeforeStart() {
  if (GameStateIs(Shop)) {
    // The state is left alone here, unlike in the path below, which leaves the map for the main
    // menu.
    RestoreMap();
    return RefreshHeader();
  }
  // The menu's root came along to this map, and must not meet the new menu's.
  Destroy(mainMenu);
  ReloadMenu(Kept::Leave);
  SetGameState(HomeScene, AdventureScene);
}

void MenuBackNavigation::BackToPopup() {
  if (!GameStateIs(Shop)) return;
  CloseShopTabs();
  if (andventureUI) {
    SlideMapBack();
    // On a map the popup is not reopened: both states become AdventureScene, so the next step back
    // starts from the map.
    SetGameState(AdventureScene, AdventureScene);
    if (setupHelper::instance) Fire(setupHelper::instance->dowNDocMenu, "enableButton");
  }
}

// Tests the screen being left in a fixed order: the garage with itself as return point, then home,
// then the shop or anything else.
void MenuBackNavigation::BackToGarage() {
  if (GameStateIs(Garage)) return LeaveGarageAfterShop();
  if (GameStateIs(HomeScene)) {
    UncoverMenu();
    ShowHomeHeader();
    return SetGameState(HomeScene, Garage);
  }
  CloseShop();
  // Without a mainMenu the garage is shown by setupHelper. AdventureScene becomes its return
  // point, so the next step back goes through BackToMap to LeaveGarageOnMap.
  if (GameStateIs(Shop) && !mainMenu) {
    Hide(textureRenderGarageFX, headerBackButton);
    if (setupHelper::instance) setupHelper::instance->showGarage();
    return SetGameState(Garage, AdventureScene);
  }
  Show(textureRenderGarageFX);
  // The skin window has a back button of its own, so the menu canvas is hidden and the down
  // buttons below are not touched.
  if (PreGameStateIs(GarageSkin)) {
    Show(garageSkinWin, fakeBackShipkButton);
    return Hide(mainMenuCanvas);
  }
  // Hides at most the first three; with two buttons in the list the loop ends after two.
  for (size_t i = 0; i < std::min<size_t>(3, downButtons.size()); ++i) Hide(downButtons[i]);
  Hide(mainMenuTextureRender);
}

// A visit to the shop made the garage its own return point.
void MenuBackNavigation::LeaveGarageAfterShop() {
  UncoverMenu();
  enableAllMainTextureRender();
  ShowHomeHeader();
  for (const Ref<Animator>& animator : menuAnimators) {
    // The loop works only while preGameState is still Garage, so the SetGameState at the end must
    // stay below it.
    if (!animator || !PreGameStateIs(Garage)) continue;
    if (IsDock(*animator)) animator->Rebind();
    animator->SetTrigger(IsDock(*animator) ? "enableButton" : "out");
  }
  Show(mainMenuCanvas);
  Hide(gameCanvas);
  SetGameState(HomeScene, HomeScene);
}

void MenuBackNavigation::BackToSpinWheel() {
  Show(mainMenuUI, spinWheelUI);
  if (GameStateIs(Shop)) {
    Hide(shopObject);
    CloseShopTabs();
    // AdventureScene as return point makes the next step back slide the map in again, through the
    // SpinWheel case of BackToMap.
    return SetGameState(SpinWheel, AdventureScene);
  }
  CloseShop();
  Hide(mainMenuTextureRender);
  RestartHeaderWithoutBack();
}

// Three screens can lead here: the pre-level screen slides back to the PvP menu, the PvP menu
// itself gives way to a freshly loaded main menu, and the shop just closes.
void MenuBackNavigation::BackToPvpMenu() {
  if (GameStateIs(BeforeStart)) {
    SetGameState(PvPMenu);
    Utilities::SetPlayerPref(keys::kPvpPanel, -1);
    Fire(AnimatorOf(pvpMenu), "out");
    if (pvpMenu && setupHelper::instance) setupHelper::instance->slideLeftMenu();
  } else if (GameStateIs(PvPMenu)) {
    CancelAllPurchases();
    MenuMessage::Store("");
    SceneLoader::BroadcastMessage("showLoadingScreen");
    ReloadMenu(Kept::Destroy);
    SetGameState(HomeScene);
  } else if (GameStateIs(Shop)) {
    CloseShop();
    Hide(pvpMenu);
    SetGameState(PvPMenu);
  }
}

void MenuBackNavigation::BackToGameMenu() {
  // The game menu is its own return point after the boss menu was left, and that pair means going
  // home.
  if (GameStateIs(GameMenu)) {
    UncoverMenu();
    enableAllMainTextureRender();
    RestartHeaderWithoutBack();
    Hide(gameCanvas);
    Show(mainMenuCanvas, menuCanvas);
    SetGameState(HomeScene, HomeScene);
  } else if (GameStateIs(Shop)) {
    RefreshHeader();
    Show(mainMenuWin, gameMenuWin);
    SetGameState(GameMenu);
  } else if (GameStateIs(QuickBattleMenu)) {
    CloseShop();
    // setQuickBattleState switches the game canvas off after 0.5 s, while a step back takes 0.3 s.
    // Tapped 0.1 s after opening, the step runs at 0.4 s, and without the cancel the canvas would
    // vanish 0.1 s later.
    CancelInvoke(&MenuWindows::disableGameCanvas);
    Show(headerUI, mainMenuWin, gameMenuWin);
    Restart(gameCanvas);
    Fire(quickBattleAnimator, "Out");
    SetGameState(GameMenu);
  }
}

void MenuBackNavigation::BackToBossMenu() {
  if (!GameStateIs(Shop, BossMenu)) return;
  UncoverMenu();
  showHeader();
  Show(headerBackButton);
  // From the shop the boss window returns and the state is left to the caller. From the boss menu
  // itself the step goes on to the game menu.
  if (GameStateIs(Shop)) {
    Restart(bossWin);
    return Show(bossTextureRenders);
  }
  Hide(bossWin, bossTextureRenders, menuCanvas);
  Show(gameCanvas);
  SetGameState(GameMenu, GameMenu);
}

void MenuBackNavigation::UncoverMenu() {
  CloseGarage();
  CloseShop();
  Show(mainMenuUI);
}

// showHeader runs 0.1 s later and judges the back button by the state at that moment, so callers
// may write the state after this call.
void MenuBackNavigation::RefreshHeader() {
  CloseShop();
  Show(headerUI);
  ShowHeaderSoon();
}

// Hides the back button at once, then lets the delayed showHeader decide again. With HomeScene as
// both states it stays hidden.
void MenuBackNavigation::ShowHomeHeader() {
  Show(mainMenuTextureRender, headerUI);
  Hide(headerBackButton);
  hideHeader();
  ShowHeaderSoon();
}

// Schedules no showHeader, so the button stays hidden until something else shows it.
void MenuBackNavigation::RestartHeaderWithoutBack() {
  Restart(headerUI);
  Hide(headerBackButton);
}

void MenuBackNavigation::backSpinToAdventure() {
  // Clearing the flag as it is read makes a second press do nothing, and ChooseMapButtons then
  // takes the button away.
  if (std::exchange(isAdventureToSpin, false)) OnClick_StartAdventure();
}

void MenuBackNavigation::backSpinToEndlessMode() {
  if (std::exchange(isEndlessModeToSpin, false)) OnClick_StartEndlessMode();
}

void MenuBackNavigation::backSpinToPvpMode() {
  if (std::exchange(isPvpToSpin, false)) OnClick_StartPVP();
}

void MenuBackNavigation::backGarageToAdventure() {
  if (!std::exchange(isAdventureToGarage, false)) return;
  Hide(garageRender);
  OnClick_StartAdventure();
}

void MenuBackNavigation::backGarageToEndlessMode() {
  if (!std::exchange(isEndlessModeToGarage, false)) return;
  // Hides its own button at once; ChooseMapButtons would get to it only at its next check, some
  // frames later.
  Hide(garageRender, backGarageToEndlessModeButton);
  OnClick_StartEndlessMode();
}

void MenuBackNavigation::backGarageToPvpMode() {
  if (!std::exchange(isPvpToGarage, false)) return;
  Hide(garageRender, backGarageToPvpButton);
  OnClick_StartPVP();
}

// LeaveGarage and backGarageToAdventure read this flag and clear it.
void MenuBackNavigation::setAdventureToGarage(bool value) {
  isAdventureToGarage = value;
  Log::Info("*** setAdventureToGarage: {}", value ? "True" : "False");
}

void MenuBackNavigation::setEndlessModeToGarage(bool value) {
  isEndlessModeToGarage = value;
  Log::Info("*** setEndlessModeToGarage: {}", value ? "True" : "False");
}

}  // namespace voidlark
