/*
 * Registers the pickup and item-record lists of the scene's shared catalogue by name. The lists
 * are members of the DropCatalogue base but are registered on the component;
 * RandomBulletEnemy::LoadCatalogue later copies that base as one block into each house.
 */
#include "enemies/house/enemy_house_container.h"

#include "ship/ship_data.h"

namespace voidlark {

void EnemyHouseContainer::Describe(Type<EnemyHouseContainer>& type) {
  type.Field("GunPrefab", &EnemyHouseContainer::GunPrefab);
  type.Field("dronePrefab", &EnemyHouseContainer::dronePrefab);
  type.Field("shieldPrefab", &EnemyHouseContainer::shieldPrefab);
  type.Field("shipPrefab_die", &EnemyHouseContainer::shipPrefab_die);
  type.Field("dronePrefab_die", &EnemyHouseContainer::dronePrefab_die);
  type.Field("shieldPrefab_die", &EnemyHouseContainer::shieldPrefab_die);
  type.Field("shipsData", &EnemyHouseContainer::shipsData);
  type.Field("droneData", &EnemyHouseContainer::droneData);
  type.Field("shieldData", &EnemyHouseContainer::shieldData);
}

}  // namespace voidlark
