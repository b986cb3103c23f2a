// A garage window's life, and its selection.
#include "garage/garage_setup.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/services/analytics.h"
#include "menus/setup.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

/// Shield 0 is the one that the booster raises.
constexpr int kFirstShieldShown = 1;

// Checking and deleting in one call makes the mark count once: the next call for the same key
// returns false.
bool TakeKey(std::string_view key) {
  const bool present = Prefs::HasKey(key);
  Prefs::DeleteKey(key);
  return present;
}

}  // namespace

void garageSetup::OnEnable() {
  LogOpening();
  // Has to precede ScrollTo, because selectedship ignores a window that is not the instance.
  instance = this;
  if (setup::instance) setup::instance->setDownButtons(false);
  if (!garageDownDoc) garageDownDoc = Find("DownDoc");
  for (const Ref<SceneObject>& part : surroundings) part->SetActive(true);
  tabBar->SetActive(!isSkin);
  if (tab) tab->SetOnSilently(true);
  mainTextureRender->texture = modelCamera->target();

  if (isSkin) {
    // The index is shared, and the other windows write it too, so it may lie beyond these lists.
    skinnedShip = std::clamp(skinnedShip, 0, static_cast<int>(skinLists.size()) - 1);
    ships = skinLists[skinnedShip].ships;
    // The ship's record is repeated for each skin, so Item() gives the same ship whichever skin is
    // selected, and selectedship can clamp by the size of this list.
    shipsData.assign(ships.size(), skinLists[skinnedShip].ship);
  }
  cleanGarageDevice();
  ScrollTo(firstStart ? 0 : LastSelection());
  FXSound::selectShip();
}

void garageSetup::Start() {
  has_started_ = true;
  if (setup::instance) setup::instance->hideLoadingScreen();
  // The flag is shared by the windows, so only the first one to start in a run resets the stored
  // selections.
  if (std::exchange(firstStart, false)) {
    Balances::Set(keys::kGarageShip, 0);
    Balances::Set(keys::kGarageDrone, 0);
    Balances::Set(keys::kGarageShield, kFirstShieldShown);
    ScrollTo(0);
  }
  getCoins();
}

void garageSetup::OnDisable() {
  Destroy(selectedShield);
  // If another window was enabled before this one closes, the instance is already that one, and
  // the shared surroundings must stay on for it.
  if (instance.get() != this) return;
  for (const Ref<SceneObject>& part : surroundings) SetActiveIfPresent(part, false);
}

void garageSetup::LogOpening() {
  if (isDrone && TakeKey(kDroneTrialKey)) return Analytics::Log("garage_drones");
  if (isShield && TakeKey(kShieldTrialKey)) return Analytics::Log("garage_shields");
  Analytics::Log(isSkin ? "garage_skins" : "garage_ships");
}

std::string_view garageSetup::SelectionKey() const {
  return isDrone ? keys::kGarageDrone : isShield ? keys::kGarageShield : keys::kGarageShip;
}

int garageSetup::LastSelection() {
  if (!isSkin) return Prefs::GetInt(SelectionKey(), isShield ? kFirstShieldShown : 0);
  const int tried = Prefs::GetInt(keys::kStartSkin, -1);
  // Using up the tried skin makes the next opening fall back to the worn one; -1 stands for none.
  Balances::Set(keys::kStartSkin, -1);
  return tried == -1 ? getSkin() : tried;
}

void garageSetup::cleanGarageDevice() {
  for (const Ref<SceneObject>& model : shipsClone) {
    SetActiveIfPresent(model, false);
    Destroy(model);
  }
  // One empty slot per item is left, which ShowModel fills when the item is first shown.
  shipsClone.assign(ships.size(), nullptr);
}

void garageSetup::ScrollTo(int item) {
  selectedship(item);
  // Jumps to the clamped selection, not to the argument: with 5 items, 9 leads to page 4.
  scrollPanel->JumpToPage(selectShip);
}

void garageSetup::selectedship(int cnt) {
  if (instance.get() != this || shipsData.empty()) return;
  selectShip = std::clamp(cnt, 0, static_cast<int>(shipsData.size()) - 1);
  if (isSkin) {
    shipSkin = selectShip;
  } else {
    skinnedShip = selectShip;
    shipSkin = getSkin();
    Balances::Set(SelectionKey(), selectShip);
  }
  Balances::Set(keys::kTryShip, skinnedShip);
  RefreshView();
}

void garageSetup::getCoins() {
  // The header redraws the open window along with its counters.
  if (setup::instance) return setup::instance->refreshCoin();
  RefreshView();
}

}  // namespace voidlark
