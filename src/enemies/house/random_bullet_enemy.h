#pragma once

#include <string>
#include <vector>

#include "enemies/house/enemy_house_container.h"
#include "enemies/house/house_settings.h"

namespace voidlark {

/// The enemy house: the parent of a wave's living enemies. It sways the formation, has random members shoot, and
/// decides what they drop.
class RandomBulletEnemy : public Component, public HouseSettings, public DropCatalogue {
 public:
  static void Describe(Type<RandomBulletEnemy>& type);

  /// The house that fires now.
  static inline Ref<RandomBulletEnemy> instance;
  /// The difficulty's factors, which spawners apply.
  static inline float actualEnemySpeedMultyply = 1, actualEnemyHealthMultyply = 1;

  std::string id;
  /// It takes its settings from one of `enemyContainer`: normal, hard and insane, which are its first three children.
  bool isEnemyContainer = false;
  std::vector<Ref<RandomBulletEnemy>> enemyContainer;

  /// Resets the drop counters that are kept for each wave.
  void reInit();

  // Fire (random_bullet_enemy_fire.cpp)

  /// The bullets that it fired. Those back in the pool stay listed.
  std::vector<Ref<SceneObject>> enemybulletList;
  /// The last roll.
  int numberRandom = 0;

  /// Holds fire for `firstShotDelay` again.
  void firstShotReset();
  /// Rolls for a dying enemy's last shot or bomb. True if a roll won; the enemy then drops nothing else.
  bool FireOnDeath(Vec3 position);
  /// Draws a whole number from 1 to 100 into `numberRandom`.
  int Roll();
  Ref<SceneObject> GetClosestEnemyBullet(Vec3 referencePoint);
  /// Shows the common death effect.
  void chickenDie(Vec3 position);

  // Drops (in play/)

  static inline std::vector<Ref<shipData>> buyedShip, buyedDrone, buyedShield;

  Ref<SceneObject> stagePrefab;
  int SpawnedPower = 0, SpawnedPower_die = 0, SpawnedItem_die = 0, SpawnedShip_die = 0, SpawnedDiamond_die = 0;
  int spawnDrone = 0, spawnDrone_die = 0, spawnShield = 0, spawnShield_die = 0, spawnStage = 0, spawnStage_die = 0;
  int lastDropShip = 0;

  /// The drop of a tick, and of a death.
  void RandonItem(Vec3 positionChicken);
  void RandonItem_Die(Vec3 positionChicken);
  void getBuyedShip();
  void getBuyedDrone();
  void getBuyedShield();

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void LoadCatalogue();
  void saveDefaultValue();
  void containerInit();
  void PublishMultipliers(int difficulty);
  void ApplySkills();
  void globalCHK();
  void setFirstShot() { isShoot = true; }

  bool MayFire();
  void FireTick();
  bool Wins(int rate) { return Roll() < rate; }
  Ref<SceneObject> PickChild();
  void InstantiateBullet(const WaveFire& kind, Vec2 from);
  void InstantiateBullet_Box(const WaveFire& kind, Vec2 from);
  void InstantiateBullet_Folowing(const WaveFire& kind, Vec2 from);
  void List(Ref<SceneObject> bullet);

  static inline Ref<EnemyHouseContainer> EHP_Container;

  /// The difficulty in use, 0 to 2.
  int val = 0;
  /// How many of the first children are records, not enemies.
  int cnt = 0;
  bool isShoot = false;
  float timecount = 0;
  int numberGetChild = 0;
  /// The fire as authored, before the player's skills.
  bool isSavedDefaultvalues = false;
  WaveFire s_fire, s_fire_die;
};

}  // namespace voidlark
