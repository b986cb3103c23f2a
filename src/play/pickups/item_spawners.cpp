/*
 * Drops pickups on a timer, each by a routine of its own that waits and then calls LetFall.
 * SpawnGameItem goes on without end at random intervals and gives either a fixed pickup or a ship
 * chosen by what is owned and flown. generatedRandomItem rolls at a steady interval and stops
 * after maxItem drops, while generatedpowerUp releases the same pickup at every interval.
 */
#include "play/pickups/item_spawners.h"

#include "foundation/utilities.h"
#include "play/level_manager_base.h"
#include "play/pickups/move_item.h"
#include "ship/player.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

constexpr float kTop = 5;

float RandomColumn() { return Random::Range(-2.5f, 2.5f); }

// The target keeps x and z, so the pickup falls straight down.
void LetFall(Ref<SceneObject> pickup, Vec3 from, float to_y) {
  MoveItem::Release(pickup, from, {from.x, to_y, from.z});
}

/// The id of the ship to drop, or -1.
int ChooseShip(const std::vector<Ref<shipData>>& owned, int flown) {
  // Outside survival, anyone flying another ship is offered ship 0, without a look at the owned
  // ones.
  if (!InSurvival() && flown != 0) return 0;
  // Outside survival this point is reached only with ship 0 in flight, so with 0, 3 and 4 owned
  // the choice is between 3 and 4. Survival lets the flown ship in as well.
  std::vector<int> ids;
  for (const Ref<shipData> ship : owned) {
    if (ship && (InSurvival() || ship->shipID != flown)) ids.push_back(ship->shipID);
  }
  if (InSurvival() || owned.size() != 1) return ids.empty() ? -1 : Random::Pick(ids);
  Log::Info("drop ship prefab!");
  return -1;
}

}  // namespace

void SpawnGameItem::Describe(Type<SpawnGameItem>& type) {
  type.Field("selectMode", &SpawnGameItem::selectMode);
  type.Field("startDelay", &SpawnGameItem::startDelay);
  type.Field("randomDropDelayMin", &SpawnGameItem::randomDropDelayMin);
  type.Field("randomDropDelayMax", &SpawnGameItem::randomDropDelayMax);
  type.Field("randomSpawnPosition", &SpawnGameItem::randomSpawnPosition);
  type.Field("customSpawnPosition", &SpawnGameItem::customSpawnPosition);
  type.Field("customSpawnPos", &SpawnGameItem::customSpawnPos);
  type.Field("DropItemPrefab", &SpawnGameItem::DropItemPrefab);
  type.Field("Ship_DropItemPrefab", &SpawnGameItem::Ship_DropItemPrefab);
  type.Field("onlyBuyedShip", &SpawnGameItem::onlyBuyedShip);
}

// Rejects contradictory settings at loading, so DropItem can use customSpawnPos without a check.
// Setting neither position is allowed, and DropItem then releases nothing.
void SpawnGameItem::OnLoaded() {
  if (randomSpawnPosition && customSpawnPosition)
    throw std::runtime_error("hibás SPAWNPOint BEÁÁLÍTÁS, CSAK EGYIK LEHETSÉGES: choose a random or a custom position");
  if (customSpawnPosition && !customSpawnPos) throw std::runtime_error("customSpawnPosition needs a customSpawnPos");
}

Routine SpawnGameItem::Run() {
  co_await Seconds(startDelay);
  while (true) {
    // The first drop follows startDelay directly; the random wait comes only between drops.
    DropItem();
    const float randomNumber = Random::Range(randomDropDelayMin, randomDropDelayMax);
    Log::Info("rnd num: {}", randomNumber);
    co_await Seconds(randomNumber);
  }
}

void SpawnGameItem::DropItem() {
  if (!randomSpawnPosition && !customSpawnPosition) return;
  const Ref<SceneObject> pickup = selectMode == DropMode::BoostDrop ? DropItemPrefab : DropShip();
  // A random position starts at kTop, a custom one at its own height. Both end at -8.
  LetFall(pickup, randomSpawnPosition ? Vec3(RandomColumn(), kTop, 0) : customSpawnPos->position(), -8);
}

Ref<SceneObject> SpawnGameItem::DropShip() const {
  if (!onlyBuyedShip || !Player::instance) return {};
  const int id = ChooseShip(buyedShip, Player::instance->actualShip);
  // An id of -1 or one past the list gives an empty pickup.
  return id >= 0 && id < std::ssize(Ship_DropItemPrefab) ? Ship_DropItemPrefab[id] : nullptr;
}

void generatedRandomItem::Describe(Type<generatedRandomItem>& type) {
  type.Field("dropItems", &generatedRandomItem::dropItems);
  type.Field("generateItemTime", &generatedRandomItem::generateItemTime);
  type.Field("randomRate", &generatedRandomItem::randomRate);
  type.Field("maxItem", &generatedRandomItem::maxItem);
  type.Field("startPosition", &generatedRandomItem::startPosition);
}

Routine generatedRandomItem::Run() {
  // Only a released pickup counts towards maxItem; a lost roll just waits another interval. With
  // an interval of 10 seconds and a rate of 25, a pickup comes about every 40 seconds. A maxItem
  // of 0 ends the routine at once.
  for (int generatedItems = 0; generatedItems < maxItem;) {
    co_await Seconds(generateItemTime);
    if (Random::Range(0, 100) >= randomRate) continue;
    const Ref<SceneObject> pickup = Utilities::Random(dropItems);
    // Only the height and depth of startPosition are used. From a height of 5 the pickup falls to
    // -15.
    LetFall(pickup, {RandomColumn(), startPosition.y, startPosition.z}, startPosition.y - 20);
    ++generatedItems;
  }
}

void generatedpowerUp::Describe(Type<generatedpowerUp>& type) {
  type.Field("powerUp", &generatedpowerUp::powerUp).Required();
  type.Field("generateRate", &generatedpowerUp::generateRate);
}

Routine generatedpowerUp::Run() {
  while (true) {
    // The value is a wait in seconds, so a larger one means fewer power-ups. It also delays the
    // first.
    co_await Seconds(generateRate);
    LetFall(powerUp, {RandomColumn(), kTop, 0}, -6);
  }
}

}  // namespace voidlark
