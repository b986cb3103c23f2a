// The drones that fire main bullets. Against a boss these deal what the bullet's template says, at every level.
#pragma once

#include "ship/drones/drone.h"

namespace voidlark {

class GunDrone : public ReloadingDrone {
 public:
  static void Describe(Type<GunDrone>& type);

  Ref<SceneObject> bulletPrefab;

 protected:
  void FireStraight(const SceneObject& muzzle, Vec2 direction);

  float damage = 0;
};

/// One gun that fires straight up. Levels only quicken it.
class Drone1 : public GunDrone {
 public:
  static void Describe(Type<Drone1>& type);

  /// Added once, whatever the level.
  float PowerBulletDamageIncrease = 0;
  Ref<SceneObject> caster;

 private:
  void Shoot() override;
};

/// Two barrels that take turns.
class Drone2 : public GunDrone {
 public:
  static void Describe(Type<Drone2>& type);

  float BulletDamageIncrease = 0;
  Ref<SceneObject> caster0, caster1;

 private:
  void SetUpgrade(int step) override;
  void Shoot() override;

  bool second_is_next_ = false;
};

/// A fan that gains a muzzle and widens with each level.
class Drone6 : public GunDrone {
 public:
  static void Describe(Type<Drone6>& type);

  std::vector<Ref<SceneObject>> casters;
  int defaultCasters = 3;
  /// Half the fan's width, in degrees.
  float defaultAngle = 5, powerAngleIncrease = 5;
  float powerDamageIncrease = 0;

 private:
  void SetUpgrade(int step) override;
  void Shoot() override;

  int activeCasters = 0;
};

/// Throws a blade out to the right, which swings about and comes back.
class Drone8 : public GunDrone {
 public:
  static void Describe(Type<Drone8>& type);

  float ShurikenSpeed = 5, ShurikenTurnRate = 120;
  /// Degrees to the right of straight up.
  float minAngle = 20, maxAngle = 40;
  /// How far the blade flies before it swings.
  float pivotDistance = 3;
  float powerDamageIncrease = 0;
  Ref<SceneObject> caster;

 private:
  void SetUpgrade(int step) override;
  void Shoot() override;
};

}  // namespace voidlark
