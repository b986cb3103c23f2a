#pragma once

#include "menus/navigation/menu_screens.h"

namespace voidlark {

/// The header's back button: it leaves `gameState` for `preGameState`. A screen in another scene is left by storing a
/// menu command and loading a fresh main menu.
class MenuBackNavigation : public MenuScreens {
 public:
  static void Describe(Type<MenuBackNavigation>& type);

  /// The garage belongs to that map's journey; its trial flights lead back accordingly.
  bool isAdventureGarage = false, isEndlessModeGarage = false;

  /// The step comes 0.3 s later.
  void backGameState() { Invoke(&MenuBackNavigation::waited_backGameState, 0.3f); }
  void waited_backGameState();
  /// Restores the windows of `preGameState`.
  void showActualUI();

  // Each acts only if the wheel or the garage was opened from that map.
  void backSpinToAdventure();
  void backSpinToEndlessMode();
  void backSpinToPvpMode();
  void backGarageToAdventure();
  void backGarageToEndlessMode();
  void backGarageToPvpMode();

  void setAdventureGarage() { isAdventureGarage = true; }
  static void setAdventureToGarage(bool value);
  static void setEndlessModeToGarage(bool value);

 protected:
  virtual void OnClick_StartAdventure() = 0;
  virtual void OnClick_StartEndlessMode() = 0;
  virtual void OnClick_StartPVP() = 0;

 private:
  // One for each screen to return to; each looks at the screen being left.
  void BackToHome();
  void BackToMap();
  void BackToFight(std::string_view menu_command);
  void BackToBeforeStart();
  void BackToPopup();
  void BackToGarage();
  void BackToSpinWheel();
  void BackToPvpMenu();
  void BackToGameMenu();
  void BackToBossMenu();

  void LeaveGarage();
  void LeaveGarageOnMap();
  void LeaveShopOnMap();
  void LeaveGarageAfterShop();

  /// Closes the garage and the shop, and uncovers the main menu.
  void UncoverMenu();
  void RefreshHeader();
  void ShowHomeHeader();
  void RestartHeaderWithoutBack();
};

}  // namespace voidlark
