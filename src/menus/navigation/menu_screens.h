#pragma once

#include "foundation/game_state.h"
#include "menus/navigation/menu_header.h"

namespace voidlark {

/// Opens the screens of the main menu: each setter writes the navigation state and switches the windows.
class MenuScreens : public MenuHeader {
 public:
  static void Describe(Type<MenuScreens>& type);

  /// No name was stored when this menu woke.
  bool firstStart = false;

  void setHomeState();
  /// Returns to the home screen from whatever covers it.
  void setMenuAnim();
  void setMainMenuState();
  static void setOptionState() { SetGameState(GameState::SettingPopup, GameState::HomeScene); }
  static void setProfileState() { SetGameState(GameState::Profile, GameState::HomeScene); }
  void waitProfileNameEdit();

  void setGarage_gameState();
  void setGarageSkinState();
  void setGameSkillWheel_gameState();
  void setSpinWheel_gameState();

  void setGameMenuState();
  void setBoss_gameState();
  void setQuickBattleState();
  /// Reloads the menu, which then opens the daily challenge.
  void changeDailyChalengeState();
  void OpenSurvival();
  Routine ForceOpenSurvivalDailyGamePanel() { return ForceOpen(survivalPanel, 0); }
  Routine ForceOpenSurvival() { return ForceOpen(survivalPanel, 0.1f); }
  Routine ForceOpenEndlessMode() { return ForceOpen(endlessModePanel, 0.1f); }
  void setPVPMenu();
  void setMulti_gameState();

  // The shop opens over any screen (menu_shop_tabs.cpp).
  void setCoinShop();
  void setDiamondShop();
  /// Over the pre-level screen; it leaves the navigation state alone.
  void setBoosterShop();
  void backBoosterShop();
  /// Hides what the shop would not cover of the screen below it, `preGameState`.
  void hideActualUI();

  // The maps
  void setAdventure_gameState();
  /// Keeps the menu's root for the map that is about to load, and drops what the map has no use for.
  void initAdventureMenu();
  /// Returns the boosters chosen on the pre-level screen, if that is up.
  void CancelAllPurchases();
  void backBeforeMenu();
  void showGiantBossPanel();
  void backGiantBossPanel();
  void backLeaderboard();

  static void soundClick();
  static void waitedEnableAnimator();

 protected:
  virtual void showLoadingScreen() = 0;

  /// Whether the objects tagged "dontDestroy" go with the controller.
  enum class Kept { Destroy, Leave };
  void ReloadMenu(Kept kept);
  /// Shows or hides the panels of the victory screen or, failing that, of the defeat screen.
  static void ShowResultPanels(bool shown);

 private:
  void waited_DailyChalengeState();
  Routine ForceOpen(Ref<MenuPanelAnimation> panel, float delay);
  /// False if the shop may not open now.
  bool OpenShopTab(Ref<SceneObject> tab);
  void ShowShopTab(Ref<SceneObject> tab);
  void KeepOneGarageWindow();

  Ref<SceneObject> beforePlay;
};

}  // namespace voidlark
