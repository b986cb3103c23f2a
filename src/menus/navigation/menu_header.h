#pragma once

#include <string>

#include "menus/navigation/menu_windows.h"

namespace voidlark {

/// A coin balance as the header shows it: "1.234.567". Only those of four to seven characters are grouped.
std::string FormatCoins(int coins);

/// The bar across the top of the menus, maps and result screens: the balances, and whichever way back there is.
class MenuHeader : public MenuWindows {
 public:
  /// The map from which the wheel or the garage was opened. Both are in the main menu, so these outlive its reload.
  static inline bool isAdventureToSpin = false, isEndlessModeToSpin = false, isPvpToSpin = false;
  static inline bool isAdventureToGarage = false, isEndlessModeToGarage = false, isPvpToGarage = false;

  static void Describe(Type<MenuHeader>& type);

  /// Redraws the counters, and the prices of an open garage.
  void refreshCoin();
  /// Also decides whether there is a back button. The wheel has no header.
  void showHeader();
  /// The daily reward keeps it up.
  void hideHeader();
  void setTopHeaderSortingOrder(int order);

 protected:
  void ShowHeaderSoon() { Invoke(&MenuHeader::showHeader, 0.1f); }

 private:
  void LateUpdate() override;
  void ChooseMapButtons();
};

}  // namespace voidlark
