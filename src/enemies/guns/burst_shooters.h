// The guns with which an enemy fires bursts of its own, besides its formation's fire.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Fires burst after burst until the level is over. See wave_clock.h for `isGlobalTimer`.
class BurstShooter : public Component {
 public:
  static void Describe(Type<BurstShooter>& type);

  Ref<SceneObject> bulletPrefab;
  bool isGlobalTimer = false;
  /// Seconds: to the first burst, after each shot, and after each burst.
  float firstDelay = 3, fireRate = 0.25f, cycleRepeatDelay = 3;
  int bulletsPerCycle = 4;

 protected:
  void Start() override;

 private:
  Routine ShootRoutine();
  virtual void Shoot() = 0;
};

/// Straight shots, each aimed at the ship.
class enemyBullet : public BurstShooter {
 public:
  static void Describe(Type<enemyBullet>& type);

  float bulletSpeed = 2;

 private:
  void Shoot() override;
};

/// Homing shots.
class enemyFollowBullet : public BurstShooter {
 public:
  static void Describe(Type<enemyFollowBullet>& type);

  /// This shooter draws its speed and turn from the ranges, once.
  bool isRandomRange = false;
  float speed = 1, speedMin = 1, speedMax = 3;
  /// Degrees a second.
  float turnRate = 20, turnRateMin = 20, turnRateMax = 40;
  float timeDieBullet = 4;

 private:
  void Start() override;
  void Shoot() override;

  float finalSpeed = 0, finalTurnRate = 0;
};

}  // namespace voidlark
