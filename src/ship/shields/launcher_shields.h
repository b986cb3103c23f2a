// The shields that launch something at the enemy's shots, first after one full reload.
#pragma once

#include "ship/shields/shield.h"
#include "ship/shields/shield_projectiles.h"

namespace voidlark {

class LauncherShield : public Shield {
 public:
  static void Describe(Type<LauncherShield>& type);

  float powerFireRateDecrease = 0.1f;
  float powerBulletSpeedIncrease = 0;
  Ref<SceneObject> caster;
  /// Copied at each shot.
  Ref<SceneObject> bulletSound;

 protected:
  void SetUpgrade(int step) override;
  void AfterUpdate() override;

  ReloadClock reload_;
  float bulletSpeed = 0;

 private:
  virtual void Shoot() = 0;
};

/// Sends shock waves ahead.
class Shield5 : public LauncherShield {
 public:
  static void Describe(Type<Shield5>& type);

  Ref<ShieldShockWave> bulletPrefab;
  /// Of the wave and of its charge.
  float pfxDefaultScale = 1, increaseScale = 0.1f;
  /// The charge, which shows in the second half of each reload.
  Ref<SceneObject> shieldFx;

 private:
  void SetUpgrade(int step) override;
  void AfterUpdate() override;
  void Shoot() override;
};

/// Launches bombs at random angles.
class Shield6 : public LauncherShield {
 public:
  static void Describe(Type<Shield6>& type);

  Ref<ShieldBomb> bulletPrefab;
  /// Degrees either way.
  float angle = 30;
  float bombColliderRadius = 1, bombColliderRadiusIncrease = 0.1f;
  /// Seconds that an explosion lasts.
  float bombColliderLifeTime = 1, bombColliderLifeTimeIncrease = 0.1f;
  float defaultExplosionRadius = 1, powerExplosionRadiusIncrease = 0.1f;

 private:
  void SetUpgrade(int step) override;
  void Shoot() override;

  ShieldBomb::Charge charge_;
};

}  // namespace voidlark
