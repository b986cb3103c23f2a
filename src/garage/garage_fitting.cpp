// Dressing a ship, fitting it with a shield, and leaving for a trial.
#include <charconv>

#include "garage/garage_setup.h"
#include "menus/setup.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

// The child of a shield button whose image marks the shield as fitted to another ship.
constexpr int kInUseMark = 3;
constexpr float kInUseAlpha = 0.5f;

std::string FittingKey(const shipData& ship) { return ship_keys::MountedShield(ship.shipName); }

// -1 stands for no shield and matches no button, since those count from 0.
int FittedShield(const shipData& ship) { return Prefs::GetInt(FittingKey(ship), -1); }

void TakeShieldOff(const shipData& ship) {
  Prefs::DeleteKey(FittingKey(ship));
  Prefs::Save();
}

}  // namespace

int garageSetup::getSkin() const {
  // A skin window deals with a single ship, kept in entry 0, so selectShip is not used as the
  // index there.
  return Prefs::GetInt(ship_keys::SelectedSkin(shipsData.at(isSkin ? 0 : selectShip)->shipName));
}

void garageSetup::setSkin() {
  // Only a bought skin is stored as the ship's own; trying one goes through saveSkin, which has no
  // such test.
  if (!SkinAt(shipSkin).garageSkinSetup.isBuy) return;
  Balances::Set(ship_keys::SelectedSkin(Item().shipName), shipSkin);
  RefreshView();
}

void garageSetup::saveSkin() {
  Balances::Set(keys::kTrialSkin, shipSkin);
  Balances::Set(keys::kGarageShip, skinnedShip);
}

void garageSetup::getShield() { ShowShield(FittedShield(Item())); }

void garageSetup::setShield(Ref<SceneObject> button) {
  int shield = 0;
  // A name of "2" gives 2. One that does not start with a number leaves the 0 from above, which is
  // the first shield.
  std::from_chars(button->name().data(), button->name().data() + button->name().size(), shield);
  // Pressing the shown shield again while the selector is open takes it off the ship. Otherwise
  // the press shows the new shield, and only saveShield stores it.
  if (shield == selectShieldCnt && openShieldSelectorScreen) {
    TakeShieldOff(Item());
    return ShowShield(kNoShield);
  }
  ShowShield(shield);
  getDuplicatedShied();
}

void garageSetup::saveShield() {
  if (selectShieldCnt == kNoShield) return;
  Balances::Set(FittingKey(Item()), selectShieldCnt);
  getDuplicatedShied();
}

void garageSetup::getBuyedShield() {
  for (size_t i = 0; i < shieldsData.size(); ++i) {
    shieldsData[i]->Enable();
    shieldButtons.at(i)->SetActive(shieldsData[i]->isBuy);
    shieldButtonsCover.at(i)->SetActive(!shieldsData[i]->isBuy);
  }
  // Leaves nothing selected, so the fitted shield shows again only after a call to getShield.
  ShowShield(kNoShield);
}

void garageSetup::ShowShield(int shield) {
  // Hidden first, so the old shield is not seen beside the new one even if Destroy takes effect
  // later. The exchange leaves no reference to it when no new shield follows.
  SetActiveIfPresent(selectedShield, false);
  Destroy(std::exchange(selectedShield, nullptr));
  // With four shields 0 to 3 are kept, while -1 and 4 become kNoShield. The lookups below rely on
  // this.
  selectShieldCnt = shield >= 0 && shield < std::ssize(shields) ? shield : kNoShield;
  shieldSelector->SetActive(selectShieldCnt != kNoShield);
  if (selectShieldCnt != kNoShield) {
    selectedShield = Instantiate(shields[shield], {.parent = parentShip, .local_position = Vec3(0)});
    SetCanvasPosition(*shieldSelector, CanvasPosition(*shieldButtons.at(shield)));
  }
  scanShields();
}

// A shield serves one ship: the one that picked it last.
void garageSetup::getDuplicatedShied() {
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) {
    // The selected ship is passed over, or it would lose the shield it has just picked.
    if (ship != selectShip && FittedShield(*shipsData[ship]) == selectShieldCnt) TakeShieldOff(*shipsData[ship]);
  }
  scanShields();
}

void garageSetup::scanShields() {
  for (int shield = 0; shield < std::ssize(shieldButtons); ++shield) {
    const auto has_it = [shield](const Ref<shipData>& ship) { return FittedShield(*ship) == shield; };
    // If ship 0 has shield 2 and ship 1 is selected, button 2 gets the half-clear mark. With ship
    // 0 selected the mark is invisible, because the shield is its own.
    const bool elsewhere = FittedShield(Item()) != shield && std::ranges::any_of(shipsData, has_it);
    shieldButtons[shield]->child(kInUseMark)->GetComponent<Image>()->color = {1, 1, 1, elsewhere ? kInUseAlpha : 0};
  }
}

void garageSetup::TryDrone() {
  setup::deleteGarageTryShipSkin();
  setup::instance->OnClickTryDrone();
}

void garageSetup::TryShield() {
  setup::deleteGarageTryShipSkin();
  setup::instance->OnClickTryShield();
}

}  // namespace voidlark
