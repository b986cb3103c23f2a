#pragma once

#include <concepts>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class MenuPanelAnimation;
class Text;

/// Every window that the menu controller switches, and the steps that several screens share. The controller is built up
/// in layers: `MenuWindows`, `MenuHeader`, `MenuScreens`, `MenuBackNavigation`, `setup`.
///
/// The controller outlives the main menu, so any of these may be gone; switching one that is does nothing.
class MenuWindows : public Component {
 public:
  static void Describe(Type<MenuWindows>& type);

  // The main menu. `mainMenu` is its root, which survives into a map once `changeAdventureMenu` is gone.
  Ref<SceneObject> mainMenu, mainMenuWin, mainMenuCanvas, mainMenuUI, menuCanvas;
  // The ship on the home screen, and its glow and exhaust.
  Ref<SceneObject> mainMenuTextureRender, mainMenuPFXTextureRender;
  // The modes
  Ref<SceneObject> gameCanvas, gameCanvas_dummy, gameMenuWin, quickBattleCanvas, bossWin, bossTextureRenders, pvpScreen,
      pvpMenu;
  // The garage
  Ref<SceneObject> garageUI, garageShipWin, garageDroneWin, garageShieldWin, garageSkinWin, textureRenderGarageFX,
      garageRender, gameSkillWheelWin;
  // The shop and the rewards
  Ref<SceneObject> shopObject, scrollBG, coinWin, diamondWin, lootBoxWin, boosterWin, spinWheelUI, daiyRewardWin,
      dailyChallangeObject, lootBoxObject, dailyOfferObject;
  // The header
  Ref<SceneObject> headerUI, header, headerBackButton, profileIcon;
  // Back buttons of single screens, shown instead of the header's.
  Ref<SceneObject> fakeBackButton, fakeBackShipkButton, boosterBackButton, leaderboardBackButton, hideShopButton,
      hideShopBackProfile, backLootBoxButton, beforeMenuButtonObject, backGiantBossButton;
  // Back buttons that lead from the wheel and the garage to the map that opened them.
  Ref<SceneObject> backSpinToAdventureButton, backSpinToEndlessModeButton, backSpinToPvpButton,
      backGarageToAdventureButton, backGarageToEndlessModeButton, backGarageToPvpButton;
  // A map's interface and background, handed over by its companion; empty in the main menu.
  Ref<SceneObject> andventureUI, andventureBG;
  // Others
  Ref<SceneObject> loadingScreen, screenBlock, mainCamera, mainMenuActiveCamera, profileEditNameButton;

  /// Switched together by `setMenuCanvas`.
  std::vector<Ref<SceneObject>> hideMenuCanvas;
  std::vector<Ref<SceneObject>> changeAdventureMenu;
  /// The buttons of the bottom dock, which is their parent.
  std::vector<Ref<SceneObject>> downButtons;
  /// Those of the side menus, and the dock's, whose object has "DownDoc" in its name.
  std::vector<Ref<Animator>> menuAnimators;
  Ref<Animator> gameMenuAnimator, quickBattleAnimator;
  Ref<MenuPanelAnimation> survivalPanel, endlessModePanel;
  Ref<Text> coinPrint, diamondPrint;

  void enableMainTextureRender() { Show(mainMenuTextureRender); }
  void disableMainTextureRender() { Hide(mainMenuTextureRender); }
  void enableAllMainTextureRender() { Show(mainMenuPFXTextureRender, mainMenuTextureRender); }
  void disableAllMainTextureRender();
  void enableMainMenuUI() { Show(mainMenuUI); }
  void disableMainMenuUI() { Hide(mainMenuUI); }
  void disableMainCanvas() { Hide(mainMenuCanvas); }
  void disableGameCanvas() { Hide(gameCanvas); }
  void disablePvPMenu() { Hide(pvpMenu); }
  void setMenuCanvas(bool shown);
  /// Replays the main menu's entrance.
  void reinitMainMenu() { Restart(mainMenuWin); }

  void setDownButtons(bool shown);
  void waitedEnableButtons();
  void resetMenuAnimations();
  /// Slides the side menus, unless the shop lies over the garage.
  void InOutMenu();

  void setScreenBlock(bool shown) { SetActiveIfPresent(screenBlock, shown); }
  void setDailyChallangeObject(bool shown) { SetActiveIfPresent(dailyChallangeObject, shown); }
  void setBeforeMenuButton() { Show(beforeMenuButtonObject); }
  void setBackButtonsAdventureMenu(bool shown);
  void setBackGiantBossButton(bool shown) { SetActiveIfPresent(backGiantBossButton, shown); }
  void shopObjectEnable() { Show(shopObject); }
  void shopObjectDisable();
  static void objectVisibilitychange(Ref<SceneObject> object) { SetActiveIfPresent(object, !IsOn(object)); }

  void setLootBoxPosition(Ref<SceneObject> parent);
  void setDailyOfferPosition(Ref<SceneObject> parent);
  void setSkinCamera(float y);

 protected:
  template <std::convertible_to<Ref<SceneObject>>... Objects>
  static void Show(const Objects&... objects) {
    (SetActiveIfPresent(objects, true), ...);
  }
  template <std::convertible_to<Ref<SceneObject>>... Objects>
  static void Hide(const Objects&... objects) {
    (SetActiveIfPresent(objects, false), ...);
  }
  /// Off and on again, so that its animations start over.
  template <class... Objects>
  static void Restart(const Objects&... objects) {
    Hide(objects...);
    Show(objects...);
  }
  static bool IsOn(Ref<SceneObject> object) { return object && object->active_self(); }
  static Ref<Animator> AnimatorOf(Ref<SceneObject> object);
  static void Fire(Ref<Animator> animator, std::string_view trigger);
  static void Rebind(Ref<Animator> animator);
  static bool IsDock(const Animator& animator);

  Ref<SceneObject> Dock() const;
  /// The animator of the map's canvas; empty in the main menu.
  Ref<Animator> MapAnimator() const;
  void CloseShopTabs() { Hide(coinWin, diamondWin, lootBoxWin); }
  void CloseShop();
  void CloseGarage() { Hide(garageUI, garageShipWin, garageDroneWin, garageShieldWin, textureRenderGarageFX); }
  void SlideMapAway() { Fire(MapAnimator(), "showGarage"); }
  void SlideMapBack();
  void RestoreMap();
};

}  // namespace voidlark
