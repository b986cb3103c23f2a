/*
 * Finds the first ship's record and stores the upgrades that a pilot at a given level could have.
 * FitParShip finds the ship's lock, counts the gates already passed and writes the results to the
 * preferences.
 */
#include "balance/first_ship.h"

#include <algorithm>

#include "economy/global_lock_system.h"
#include "garage/offers.h"
#include "platform/scene/objects.h"
#include "platform/storage/prefs.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark::balance {

const shipData& FirstShip() {
  const Ref<shipData> record = LoadTemplate("ship/bodies/lark")->GetComponent<shipData>();
  record->Enable();
  return *record;
}

void FitParShip(int level) {
  const shipData& ship = FirstShip();
  const std::vector<lockedItem>& locks = globalLockSystem::instance->closedButtons;
  // The ship is matched by address, so the template must give the very object that the lock refers
  // to.
  const auto lock = std::ranges::find(locks, &ship, [](const lockedItem& item) { return item.garageData_.get(); });
  if (lock == locks.end()) throw std::runtime_error("the first ship has no lock");

  // A gate opens once its level is finished, so it must lie below `level`: at level 5, gates 3, 5
  // and 8 count as 1.
  const auto open = [level](const std::vector<int>& gates) {
    return static_cast<int>(std::ranges::count_if(gates, [level](int gate) { return gate < level; }));
  };
  const int power = 1 + open(lock->powerUpdateFinishedLevel), fire = open(lock->fireUpdateFinishedLevel);
  const bool stages_on_sale = power == TopLevel(ship) && fire == TopFireLevel(ship);
  Prefs::SetInt(ship_keys::Power(ship.shipName), power);
  Prefs::SetInt(ship_keys::FireLevel(ship.shipName), fire);
  // Stages come all together, once power and fire are both at the top; -1 stands for none.
  Prefs::SetInt(ship_keys::Stage(ship.shipName), stages_on_sale ? shipData::kStageCount - 1 : -1);
}

}  // namespace voidlark::balance
