/*
 * Registers the tunable values of an enemy house by name. They sit in a plain base struct, and
 * RandomBulletEnemy::Describe calls this first, so houses and their difficulty records carry the
 * same fields. When a container house is enabled, containerInit copies the whole struct from the
 * chosen record, which replaces values set on the house itself. The running counts SpawnedShip and
 * SpawnedGem_die are not registered.
 */
#include "enemies/house/house_settings.h"

#include "enemies/house/random_bullet_enemy.h"

namespace voidlark {

void HouseSettings::DescribeFields(Type<RandomBulletEnemy>& type) {
  type.Field("begin", &HouseSettings::begin);
  type.Field("firstShotDelay", &HouseSettings::firstShotDelay);
  type.Field("shot_after_last_enemy", &HouseSettings::shot_after_last_enemy);
  // At the default of zero, every frame in which the house may fire and has an enemy is a tick.
  type.Field("timeSpawnBullet", &HouseSettings::timeSpawnBullet);
  type.Field("fire", &HouseSettings::fire);
  // Differs from `fire` in one default: its folowingBulletSpeed starts at 2, not 0.1.
  type.Field("fire_die", &HouseSettings::fire_die);
  type.Field("chickenDieEF", &HouseSettings::chickenDieEF);
  // A record holds the factors of all three difficulties, and PublishMultipliers picks one by
  // index. A house that took over the hard record uses the hard factor, but in a boss game the
  // boss's difficulty picks from that same record.
  type.Field("normalEnemy_Speed_Multiplyer", &HouseSettings::normalEnemy_Speed_Multiplyer);
  type.Field("hardEnemy_Speed_Multiplyer", &HouseSettings::hardEnemy_Speed_Multiplyer);
  type.Field("insaneEnemy_Speed_Multiplyer", &HouseSettings::insaneEnemy_Speed_Multiplyer);
  type.Field("normalEnemy_Health_Multiplyer", &HouseSettings::normalEnemy_Health_Multiplyer);
  type.Field("hardEnemy_Health_Multiplyer", &HouseSettings::hardEnemy_Health_Multiplyer);
  type.Field("insaneEnemy_Healt_Multiplyer", &HouseSettings::insaneEnemy_Healt_Multiplyer);

  type.Field("rateSpawnItem", &HouseSettings::rateSpawnItem);
  type.Field("rateSpawnPower", &HouseSettings::rateSpawnPower);
  type.Field("MaxPowerSpawn", &HouseSettings::MaxPowerSpawn);
  type.Field("rateSpawnShip", &HouseSettings::rateSpawnShip);
  type.Field("MaxShipSpawn", &HouseSettings::MaxShipSpawn);
  type.Field("rateDrone", &HouseSettings::rateDrone);
  type.Field("MaxDroneSpawn", &HouseSettings::MaxDroneSpawn);
  type.Field("rateShield", &HouseSettings::rateShield);
  type.Field("MaxShieldSpawn", &HouseSettings::MaxShieldSpawn);
  type.Field("rateStage", &HouseSettings::rateStage);
  type.Field("MaxStageSpawn", &HouseSettings::MaxStageSpawn);
  type.Field("itemPrefab", &HouseSettings::itemPrefab);
  type.Field("PowerPrefab", &HouseSettings::PowerPrefab);

  // The rates default to 0 here as they do for ticks, but the caps for items, power, ships,
  // diamonds and gems default to 10. Those for drones, shields and stages stay at 0.
  type.Field("rateSpawnItem_die", &HouseSettings::rateSpawnItem_die);
  type.Field("MaxItemSpawn_die", &HouseSettings::MaxItemSpawn_die);
  type.Field("rateSpawnPower_die", &HouseSettings::rateSpawnPower_die);
  type.Field("MaxPowerSpawn_die", &HouseSettings::MaxPowerSpawn_die);
  type.Field("rateSpawnShip_die", &HouseSettings::rateSpawnShip_die);
  type.Field("MaxShipSpawn_die", &HouseSettings::MaxShipSpawn_die);
  type.Field("rateDrone_die", &HouseSettings::rateDrone_die);
  type.Field("MaxDroneSpawn_die", &HouseSettings::MaxDroneSpawn_die);
  type.Field("rateShield_die", &HouseSettings::rateShield_die);
  type.Field("MaxShieldSpawn_die", &HouseSettings::MaxShieldSpawn_die);
  type.Field("rateStage_die", &HouseSettings::rateStage_die);
  type.Field("MaxStageSpawn_die", &HouseSettings::MaxStageSpawn_die);
  type.Field("rateSpawnDiamond_die", &HouseSettings::rateSpawnDiamond_die);
  type.Field("MaxDiamondSpawn_die", &HouseSettings::MaxDiamondSpawn_die);
  type.Field("rateSpawnGem_die", &HouseSettings::rateSpawnGem_die);
  type.Field("MaxGemSpawn_die", &HouseSettings::MaxGemSpawn_die);
  type.Field("itemPrefab_die", &HouseSettings::itemPrefab_die);
  type.Field("PowerPrefab_die", &HouseSettings::PowerPrefab_die);
  type.Field("diamondPrefab_die", &HouseSettings::diamondPrefab_die);
  type.Field("gemPrefab_die", &HouseSettings::gemPrefab_die);
  type.Field("onlyBuyedShip", &HouseSettings::onlyBuyedShip);
  type.Field("onlyBuyedDrone", &HouseSettings::onlyBuyedDrone);
  type.Field("onlyBuyedShield", &HouseSettings::onlyBuyedShield);
}

}  // namespace voidlark
