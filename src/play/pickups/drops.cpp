// What enemies leave behind. Both drops try each kind in turn, and the first roll that wins ends the drop, even when
// there turns out to be nothing of that kind to give.
#include <numeric>

#include "enemies/house/random_bullet_enemy.h"
#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "play/level_manager_base.h"
#include "play/pickups/move_item.h"
#include "ship/player.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

using Templates = std::vector<Ref<SceneObject>>;
using Records = std::vector<Ref<shipData>>;
/// Item ids, which index the lists of templates.
using Ids = std::vector<int>;

// Fails the range check in Drop, so a choice that found nothing can be passed on without a test of
// its own.
constexpr int kNone = -1;
constexpr float kFall = 15;

/// Whether it dropped: there may be no template.
bool Drop(Ref<SceneObject> pickup, Vec2 from) {
  return static_cast<bool>(MoveItem::Release(pickup, {from, 1}, {from.x, from.y - kFall, 1}));
}

// An id without a template drops nothing and gives false, which the callers add to their counters
// as 0.
bool Drop(const Templates& pickups, int id, Vec2 from) {
  return id >= 0 && id < std::ssize(pickups) && Drop(pickups[id], from);
}

// The two tests differ on purpose: the authored rates are tuned to them.
bool RollsBelow(int rate, int sides, int count, int cap) { return Random::Range(0, sides) < rate && count < cap; }
// A rate of 0 never wins here, even on a roll of 0. The caller makes the roll, so its range may
// differ from one kind to the next.
bool IsAtMost(int roll, int rate, int count, int cap) { return rate >= 1 && roll <= rate && count < cap; }

/// The items that may drop: those owned, or all that have a pickup.
Ids Candidates(bool only_owned, const Records& owned, const Templates& pickups) {
  // Owned items give their shipID, which may lie beyond the templates; Drop checks for that.
  // Otherwise the ids are simply the places in the list, so three pickups give 0, 1 and 2.
  Ids ids;
  if (only_owned) {
    for (const Ref<shipData>& record : owned) ids.push_back(record->shipID);
  } else {
    ids.resize(pickups.size());
    std::iota(ids.begin(), ids.end(), 0);
  }
  return ids;
}

// Works on its own copy of the list, so the exclusions don't reach the caller. With ids 0, 2 and
// 5, excluding 2 and 5 leaves 0; when nothing is left, the result is kNone.
int AnyOf(Ids ids, int except = kNone, int and_except = kNone) {
  std::erase_if(ids, [&](int id) { return id == except || id == and_except; });
  return ids.empty() ? kNone : Random::Pick(ids);
}

// Without a player, ship 0 counts as the one being flown.
int FlownShip() { return Player::instance ? Player::instance->actualShip : 0; }

/// The first ship, unless that is being flown.
int FirstOrOtherShip(Ids ships) { return FlownShip() != 0 ? 0 : AnyOf(std::move(ships), 0); }

int ChooseDrone(bool only_owned, const Templates& pickups) {
  // While a drone is being tried out, the garage's choice drops whether it is owned or not, unless
  // drops are limited to owned drones.
  if (!only_owned && GameStateIs(GameState::tryDrone)) return Prefs::GetInt(keys::kGarageDrone);
  return AnyOf(Candidates(only_owned, RandomBulletEnemy::buyedDrone, pickups));
}

int ChooseShield(bool only_owned, const Templates& pickups) {
  return AnyOf(Candidates(only_owned, RandomBulletEnemy::buyedShield, pickups));
}

bool ShipHasStages() { return shipData::ActiveShip && shipData::ActiveShip->shipStage > 0; }

// Filters a copy, so the full list of records keeps its entries. Empty references are dropped
// before isBuy is read.
Records Owned(Records records) {
  std::erase_if(records, [](const Ref<shipData>& record) { return !record || !record->isBuy; });
  return records;
}

}  // namespace

// The order of the branches is the order of precedence: a later kind gets its chance only when all
// earlier conditions fail. Shields and stages have a second condition beside their roll, so a
// winning roll without an owned shield, or without a stage on the ship, passes the chance on
// instead of ending the drop.
void RandomBulletEnemy::RandonItem_Die(Vec3 positionChicken) {
  // FireOnDeath is asked first, so it has its turn in survival too, where nothing else follows.
  if (FireOnDeath(positionChicken) || InSurvival()) return;
  const Vec2 at = positionChicken;
  const int item_roll = Roll();

  if (RollsBelow(rateDrone_die, 100, spawnDrone_die, MaxDroneSpawn_die)) {
    // Drones and shields use up their allowance by the winning roll alone. The kinds further down
    // add the result of Drop, so a missing template costs them nothing.
    ++spawnDrone_die;
    Drop(dronePrefab_die, ChooseDrone(onlyBuyedDrone, dronePrefab_die), at);
  } else if (RollsBelow(rateShield_die, 100, spawnShield_die, MaxShieldSpawn_die) && !buyedShield.empty()) {
    ++spawnShield_die;
    Drop(shieldPrefab_die, ChooseShield(onlyBuyedShield, shieldPrefab_die), at);
  } else if (RollsBelow(rateStage_die, 100, spawnStage_die, MaxStageSpawn_die) && ShipHasStages()) {
    spawnStage_die += Drop(stagePrefab, at);
  } else if (RollsBelow(rateSpawnDiamond_die, 1000, SpawnedDiamond_die, MaxDiamondSpawn_die)) {
    // Diamonds and gems are rolled out of 1000, so a rate of 10 here is about as likely as a rate
    // of 1 for a drone.
    SpawnedDiamond_die += Drop(diamondPrefab_die, at);
  } else if (RollsBelow(rateSpawnGem_die, 1000, SpawnedGem_die, MaxGemSpawn_die)) {
    SpawnedGem_die += Drop(gemPrefab_die, at);
  } else if (IsAtMost(item_roll, rateSpawnItem_die, SpawnedItem_die, MaxItemSpawn_die)) {
    SpawnedItem_die += Drop(itemPrefab_die, at);
  } else if (IsAtMost(Roll(), rateSpawnShip_die, SpawnedShip_die, MaxShipSpawn_die)) {
    const Ids ships = Candidates(onlyBuyedShip, buyedShip, shipPrefab_die);
    // Limited to owned ships, the draw leaves out both the ship being flown and the one that
    // dropped last: with 0, 2 and 5 owned, 2 flown and 5 dropped last, ship 0 comes. Without the
    // limit, flying ship 3 brings ship 0, and flying ship 0 brings one of the others.
    const int ship = onlyBuyedShip ? AnyOf(ships, FlownShip(), lastDropShip) : FirstOrOtherShip(ships);
    if (onlyBuyedShip && ship != kNone) lastDropShip = ship;
    SpawnedShip_die += Drop(shipPrefab_die, ship, at);
  } else if (IsAtMost(Random::Range(1, 1000), rateSpawnPower_die, SpawnedPower_die, MaxPowerSpawn_die)) {
    SpawnedPower_die += Drop(PowerPrefab_die, at);
  }
}

// The drop from a living field has its own rates, caps and counters, apart from those ending in
// _die.
void RandomBulletEnemy::RandonItem(Vec3 positionChicken) {
  const Vec2 at = positionChicken;

  if (IsAtMost(Random::Range(0, 100), rateSpawnPower, SpawnedPower, MaxPowerSpawn)) {
    // In survival a winning roll still ends the drop here, with nothing given and nothing counted.
    if (!InSurvival()) SpawnedPower += Drop(PowerPrefab, at);
  } else if (RollsBelow(rateDrone, 100, spawnDrone, MaxDroneSpawn)) {
    ++spawnDrone;
    Drop(dronePrefab, ChooseDrone(onlyBuyedDrone, dronePrefab), at);
  } else if (RollsBelow(rateShield, 100, spawnShield, MaxShieldSpawn) && !buyedShield.empty()) {
    ++spawnShield;
    Drop(shieldPrefab, ChooseShield(onlyBuyedShield, shieldPrefab), at);
  } else if (RollsBelow(rateStage, 100, spawnStage, MaxStageSpawn) && ShipHasStages()) {
    spawnStage += Drop(stagePrefab, at);
  } else if (IsAtMost(Random::Range(0, 100), rateSpawnShip, SpawnedShip, MaxShipSpawn)) {
    // Ships come from the same templates as in RandonItem_Die. In survival the ship being flown
    // may be drawn as well.
    const int ship = AnyOf(Candidates(onlyBuyedShip, buyedShip, shipPrefab_die), InSurvival() ? kNone : FlownShip());
    SpawnedShip += Drop(shipPrefab_die, ship, at);
  } else if (Random::Range(0, 100) < rateSpawnItem && !InSurvival()) {
    // A second, separate roll splits the win evenly between a gun and an item. Neither has a cap,
    // so nothing is counted.
    if (Random::Range(0, 100) < 50) {
      // Guns are listed by ship id, so the ship rule picks them too.
      Drop(GunPrefab, FirstOrOtherShip(Candidates(onlyBuyedShip, buyedShip, GunPrefab)), at);
    } else {
      Drop(itemPrefab, at);
    }
  }
}

// The list is built anew on each call, so a ship bought later can drop only after another call.
void RandomBulletEnemy::getBuyedShip() { buyedShip = Owned(shipsData); }

void RandomBulletEnemy::getBuyedDrone() {
  // Runs before Owned reads isBuy, so the filter sees the records as Enable leaves them.
  for (const Ref<shipData>& record : droneData) record->Enable();
  buyedDrone = Owned(droneData);
}

void RandomBulletEnemy::getBuyedShield() {
  for (const Ref<shipData>& record : shieldData) record->Enable();
  buyedShield = Owned(shieldData);
}

}  // namespace voidlark
