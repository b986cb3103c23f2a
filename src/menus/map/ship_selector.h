// The choice of a start ship: one from the player's stock, flown for a single level in place of their own.
#pragma once

#include <vector>

#include "menus/map/ship_skins.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;
class ShipSelectorButton;
class Text;

/// Shows the stocks and records the choice; the level takes the ship out of stock. Ship 0 stands for the player's own.
class ShipSelectorWindow : public Component {
 public:
  static void Describe(Type<ShipSelectorWindow>& type);

  // One entry a ship in each.
  std::vector<Ref<shipData>> shipsData;
  std::vector<ShipSkins> shipSkins;
  std::vector<Ref<ShipSelectorButton>> shipButton;
  std::vector<Ref<Image>> buyedShipsIcon;
  std::vector<Ref<Text>> buyedShipsText;
  /// Covers a ship that is out of stock.
  std::vector<Ref<SceneObject>> shipDisableLayout;
  std::vector<int> buyedShipsQuantity;

  int selectBuyedShip = 0;
  Ref<Image> selectedShipIcon;
  Ref<SceneObject> warningSign;

  /// Makes it the ship of the next level.
  void Mark(int ship);
  void refreshBuyedShipPrint();
  void UI_refresh();
  void HideAllSelections();
  /// The marked ship counts as taken.
  void PrintStocks();

  void ShipSelectorwindowsShow();
  void ShipSelectorwindowsHide();
  void setInfoPane();
  void setShopPane();
  void backShopPane();

  /// The developer's, for the marked ship.
  void decShipCnt();
  void incShipCnt();

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void Start() override;

  void LoadStocks();
  void ShowPictureOf(int ship);
  void Slide(std::string_view trigger);
};

class ShipSelectorButton : public Component {
 public:
  static void Describe(Type<ShipSelectorButton>& type);

  Ref<SceneObject> SelectedFrame;
  /// The window sets these two.
  int id = 0;
  Ref<ShipSelectorWindow> ss;
  bool isSelected = false;

  /// Marks its ship; a second tap goes back to the player's own.
  void Click();
  void ResetAllText() { ss->PrintStocks(); }
  void HideWarning() { SetActiveIfPresent(ss->warningSign, false); }
};

}  // namespace voidlark
