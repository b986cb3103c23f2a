/*
 * Lets the player mark one start ship out of stocks kept in the profile balances, which both the
 * window and its buttons read. `OnLoaded` checks that the parallel lists match, `OnEnable` fills a
 * new profile, and `Start` links the buttons to the window. A tap then runs from `Click` to
 * `Mark`, which stores the choice, moves the frame and calls `refreshBuyedShipPrint` to reread the
 * stocks and redraw covers and counts. Marking takes nothing out of stock.
 */
#include "menus/map/ship_selector.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "foundation/services/analytics.h"
#include "menus/map/boosters.h"
#include "menus/map/select_level.h"
#include "menus/map/setup_helper.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

constexpr int kOwnShip = 0;
/// It is topped up to this all the time, and so never runs out.
constexpr int kOwnShipStock = 100;
constexpr int kFirstShipBoosterStock = 445;
constexpr int kDeveloperStock = 5;

int StockOf(int ship) { return Balances::Of(keys::StartShipStock(ship)); }

}  // namespace

void ShipSelectorWindow::Describe(Type<ShipSelectorWindow>& type) {
  type.Field("shipsData", &ShipSelectorWindow::shipsData).Required();
  type.Field("shipSkins", &ShipSelectorWindow::shipSkins);
  type.Field("shipButton", &ShipSelectorWindow::shipButton);
  type.Field("buyedShipsIcon", &ShipSelectorWindow::buyedShipsIcon);
  type.Field("buyedShipsText", &ShipSelectorWindow::buyedShipsText);
  type.Field("shipDisableLayout", &ShipSelectorWindow::shipDisableLayout);
  type.Field("selectedShipIcon", &ShipSelectorWindow::selectedShipIcon);
  type.Field("warningSign", &ShipSelectorWindow::warningSign);
  type.Method("ShipSelectorwindowsShow", &ShipSelectorWindow::ShipSelectorwindowsShow);
  type.Method("ShipSelectorwindowsHide", &ShipSelectorWindow::ShipSelectorwindowsHide);
  type.Method("setInfoPane", &ShipSelectorWindow::setInfoPane);
  type.Method("setShopPane", &ShipSelectorWindow::setShopPane);
  type.Method("backShopPane", &ShipSelectorWindow::backShopPane);
  type.Method("decShipCnt", &ShipSelectorWindow::decShipCnt);
  type.Method("incShipCnt", &ShipSelectorWindow::incShipCnt);
}

// The lists are later indexed by one ship number without a bounds check, so a mismatch must stop
// here: five ships with four buttons throw, and so do empty lists.
void ShipSelectorWindow::OnLoaded() {
  for (const size_t count :
       {shipSkins.size(), shipButton.size(), buyedShipsIcon.size(), buyedShipsText.size(), shipDisableLayout.size()}) {
    if (count == 0 || count != shipsData.size()) throw std::runtime_error("each list needs one entry a ship");
  }
}

void ShipSelectorWindow::OnEnable() {
  // The absence of this key marks a new profile, so a profile that has it keeps its balance.
  if (!Prefs::HasKey(kShipBoosterStock)) {
    Balances::Set(kShipBoosterStock, kFirstShipBoosterStock);
    Balances::Set(keys::Owned(shipsData[kOwnShip]->shipName), 1);
    ShowPictureOf(kOwnShip);
  }
  for (const Ref<shipData>& ship : shipsData) ship->Enable();
  refreshBuyedShipPrint();
}

void ShipSelectorWindow::Start() {
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) {
    shipButton[ship]->id = ship;
    shipButton[ship]->ss = this;
    buyedShipsIcon[ship]->image = shipSkins[ship].WornBy(*shipsData[ship]);
  }
  refreshBuyedShipPrint();
  shipButton[kOwnShip]->SelectedFrame->SetActive(true);
}

// The order matters: the own ship is topped up first, then the cached quantities are rebuilt, and
// the covers and counts are drawn from that cache. Counts stay unprinted until the profile has
// started.
void ShipSelectorWindow::refreshBuyedShipPrint() {
  Balances::Set(keys::StartShipStock(kOwnShip), kOwnShipStock);
  buyedShipsQuantity.clear();
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) buyedShipsQuantity.push_back(StockOf(ship));
  UI_refresh();
  if (ProfileHasStarted()) PrintStocks();
}

void ShipSelectorWindow::UI_refresh() {
  for (size_t ship = 0; ship < shipsData.size(); ++ship) {
    // The marked ship is not subtracted here as it is in `PrintStocks`, so marking the last one
    // prints 0 but does not cover it.
    shipDisableLayout[ship]->SetActive(buyedShipsQuantity[ship] <= 0);
  }
}

void ShipSelectorWindow::PrintStocks() {
  buyedShipsText[kOwnShip]->text = "MAX";
  for (int ship = 1; ship < std::ssize(shipsData); ++ship) {
    // A stock of 3 prints as 2 while marked; a marked ship at 0 would give -1, which the maximum
    // turns into 0.
    buyedShipsText[ship]->text = std::to_string(std::max(buyedShipsQuantity[ship] - (ship == selectBuyedShip), 0));
  }
}

void ShipSelectorWindow::HideAllSelections() {
  for (const Ref<ShipSelectorButton>& button : shipButton) button->SelectedFrame->SetActive(false);
}

// The choice is set before the refresh because `PrintStocks` subtracts one for it. `ship` must be
// a valid index, as nothing here tests it.
void ShipSelectorWindow::Mark(int ship) {
  selectBuyedShip = ship;
  Balances::Set(keys::kSelectedStartShip, ship);
  HideAllSelections();
  shipButton[ship]->SelectedFrame->SetActive(true);
  refreshBuyedShipPrint();
  ShowPictureOf(ship);
}

void ShipSelectorWindow::ShowPictureOf(int ship) {
  if (selectedShipIcon) selectedShipIcon->image = shipSkins[ship].WornBy(*shipsData[ship]);
}

void ShipSelectorWindow::Slide(std::string_view trigger) {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(trigger);
  FXSound::buttonClick01();
}

void ShipSelectorWindow::ShipSelectorwindowsShow() {
  Slide("shipSelectorShow");
  if (!SelectLevel::instance) return;
  // `lastIndex` counts from 0, so index 0 is logged as level 1.
  Analytics::Log("startship_open", "level", std::to_string(SelectLevel::instance->lastIndex + 1));
}

void ShipSelectorWindow::ShipSelectorwindowsHide() { Slide("shipSelectorHide"); }

void ShipSelectorWindow::setInfoPane() {
  FXSound::buttonClick01();
  if (setupHelper::instance) setupHelper::instance->setInfoPanelAnim();
}

void ShipSelectorWindow::setShopPane() {
  FXSound::buttonClick01();
  SetGameState(GameState::boosterShop);
  if (setupHelper::instance) setupHelper::instance->setBoosterShopPanelAnim();
}

void ShipSelectorWindow::backShopPane() {
  FXSound::buttonClick01();
  if (setupHelper::instance) setupHelper::instance->backBoosterShopPanelAnim();
}

// Stops at 0. On the own ship it has no lasting effect: 100 falls to 99 and the refresh puts it
// back to 100.
void ShipSelectorWindow::decShipCnt() {
  if (!CheatsOn()) return;
  if (StockOf(selectBuyedShip) > 0) Balances::Add(keys::StartShipStock(selectBuyedShip), -1);
  refreshBuyedShipPrint();
}

void ShipSelectorWindow::incShipCnt() {
  if (!CheatsOn()) return;
  if (StockOf(selectBuyedShip) == 0) Balances::Set(keys::StartShipStock(selectBuyedShip), kDeveloperStock);
  refreshBuyedShipPrint();
}

void ShipSelectorButton::Describe(Type<ShipSelectorButton>& type) {
  type.Field("SelectedFrame", &ShipSelectorButton::SelectedFrame).Required();
  type.Method("Click", &ShipSelectorButton::Click);
  type.Method("ResetAllText", &ShipSelectorButton::ResetAllText);
  type.Method("HideWarning", &ShipSelectorButton::HideWarning);
}

void ShipSelectorButton::Click() {
  if (StockOf(id) <= 0) {
    // The tile already looks empty; the tap at least answers.
    FXSound::disButtonSoundClick();
    return Log::Info("Start ship {} is out of stock", id);
  }
  // `isSelected` is not cleared when another ship is marked, so it counts only together with the
  // window's choice. Tap 2, then 3, then 2 again: the flag of 2 is still true but the choice is 3,
  // so 2 is marked. One more tap gives false and goes back to ship 0.
  isSelected = !(isSelected && ss->selectBuyedShip == id);
  ss->Mark(isSelected ? id : kOwnShip);
  FXSound::buttonClick01();
}

}  // namespace voidlark
