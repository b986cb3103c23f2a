#pragma once

#include "enemies/house/wave_fire.h"

namespace voidlark {

class RandomBulletEnemy;

/// All that an enemy house takes over from its record for the difficulty being played.
struct HouseSettings {
  static void DescribeFields(Type<RandomBulletEnemy>& type);

  /// The random fire is switched on; each wave sets this as it starts.
  bool begin = false;
  float firstShotDelay = 2;
  /// Holds fire until the wave's last enemy has appeared, instead of for `firstShotDelay`.
  bool shot_after_last_enemy = false;
  /// Seconds between two ticks, each of which may fire a shot and drop a pickup.
  float timeSpawnBullet = 0;
  /// What living enemies fire, and what dying ones do.
  WaveFire fire;
  WaveFire fire_die{.folowingBulletSpeed = 2};
  Ref<SceneObject> chickenDieEF;

  float normalEnemy_Speed_Multiplyer = 1, hardEnemy_Speed_Multiplyer = 1.5f, insaneEnemy_Speed_Multiplyer = 2;
  float normalEnemy_Health_Multiplyer = 1, hardEnemy_Health_Multiplyer = 1.5f, insaneEnemy_Healt_Multiplyer = 2;

  // Drops on a tick: chances in a hundred, and caps.
  int rateSpawnItem = 0;
  int rateSpawnPower = 0, MaxPowerSpawn = 0;
  int rateSpawnShip = 0, MaxShipSpawn = 0;
  int rateDrone = 0, MaxDroneSpawn = 0;
  int rateShield = 0, MaxShieldSpawn = 0;
  int rateStage = 0, MaxStageSpawn = 0;
  Ref<SceneObject> itemPrefab, PowerPrefab;

  // Drops on a death. Power, diamonds and gems are chances in a thousand.
  int rateSpawnItem_die = 0, MaxItemSpawn_die = 10;
  int rateSpawnPower_die = 0, MaxPowerSpawn_die = 10;
  int rateSpawnShip_die = 0, MaxShipSpawn_die = 10;
  int rateDrone_die = 0, MaxDroneSpawn_die = 0;
  int rateShield_die = 0, MaxShieldSpawn_die = 0;
  int rateStage_die = 0, MaxStageSpawn_die = 0;
  int rateSpawnDiamond_die = 0, MaxDiamondSpawn_die = 10;
  int rateSpawnGem_die = 0, MaxGemSpawn_die = 10;
  Ref<SceneObject> itemPrefab_die, PowerPrefab_die, diamondPrefab_die, gemPrefab_die;

  /// Drops only what the player owns.
  bool onlyBuyedShip = false, onlyBuyedDrone = false, onlyBuyedShield = false;

  /// Counted over the whole level.
  int SpawnedShip = 0, SpawnedGem_die = 0;
};

}  // namespace voidlark
