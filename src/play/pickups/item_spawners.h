// Pickups that fall on a timer rather than from an enemy. These come as a wave's support: hiding it stops them, and
// showing it starts them over.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class shipData;

class ItemSpawner : public Component {
 private:
  void OnEnable() override { StartRoutine(Run()); }
  void OnDisable() override { StopAllRoutines(); }
  virtual Routine Run() = 0;
};

enum class DropMode { ShipDrop, BoostDrop };

/// Drops one booster, or a change of ship, at uneven intervals.
class SpawnGameItem : public ItemSpawner {
 public:
  static void Describe(Type<SpawnGameItem>& type);

  /// The ships that may be dropped. While it is empty, only the first ship is, to a player who flies another.
  static inline std::vector<Ref<shipData>> buyedShip;

  DropMode selectMode = DropMode::ShipDrop;
  float startDelay = 3, randomDropDelayMin = 0, randomDropDelayMax = 0;
  /// One of the two: anywhere along the top, or from the marker.
  bool randomSpawnPosition = true, customSpawnPosition = false;
  Ref<SceneObject> customSpawnPos;
  Ref<SceneObject> DropItemPrefab;
  /// By ship id. No ship drops without `onlyBuyedShip`.
  std::vector<Ref<SceneObject>> Ship_DropItemPrefab;
  bool onlyBuyedShip = false;

 private:
  void OnLoaded() override;
  Routine Run() override;
  void DropItem();
  Ref<SceneObject> DropShip() const;
};

/// Rolls for a random pickup at intervals, until it has dropped enough.
class generatedRandomItem : public ItemSpawner {
 public:
  static void Describe(Type<generatedRandomItem>& type);

  std::vector<Ref<SceneObject>> dropItems;
  float generateItemTime = 1;
  /// A chance in a hundred.
  int randomRate = 50;
  int maxItem = 10;
  /// Each pickup gets an x of its own.
  Vec3 startPosition{};

 private:
  Routine Run() override;
};

/// Drops a power-up every `generateRate` seconds.
class generatedpowerUp : public ItemSpawner {
 public:
  static void Describe(Type<generatedpowerUp>& type);

  Ref<SceneObject> powerUp;
  float generateRate = 1;

 private:
  Routine Run() override;
};

}  // namespace voidlark
