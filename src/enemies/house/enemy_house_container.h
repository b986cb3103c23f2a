#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class shipData;

/// The pickups of ships, drones and shields, and their item records; each list is indexed by item id.
struct DropCatalogue {
  std::vector<Ref<SceneObject>> GunPrefab, dronePrefab, shieldPrefab;
  std::vector<Ref<SceneObject>> shipPrefab_die, dronePrefab_die, shieldPrefab_die;
  std::vector<Ref<shipData>> shipsData, droneData, shieldData;
};

/// Holds the catalogue that all enemy houses of a scene share.
class EnemyHouseContainer : public Component, public DropCatalogue {
 public:
  static void Describe(Type<EnemyHouseContainer>& type);
};

}  // namespace voidlark
