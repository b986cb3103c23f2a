#pragma once

#include "ship/weapons/reloading_weapon.h"

namespace voidlark {

class TargetBullet;

/// Fires shots that chase the enemy nearest to its sensor.
class PlayerTrackerWeapon : public ProjectileWeapon {
 public:
  static void Describe(Type<PlayerTrackerWeapon>& type);

  using Level = ShotLevel;

  Ref<TargetBullet> bulletPrefab;
  /// Hunts enemy shots instead, and holds its fire while there are none.
  bool OnlyBulletTargets = false;
  /// What it fires at when no enemy is left.
  Ref<SceneObject> defaultTarget;
  Ref<SceneObject> sensor;
  /// Its shots' degrees a second, and their seconds of flight.
  float turnAngle = 380;
  float bulletLife = 0.9f;
  std::vector<Level> levels;

 private:
  void OnWeaponLevelChanged(int level) override { ApplyLevel(EntryForLevel(levels, level)); }
  bool Aim() override;
  Ref<Projectile> Launch(const Caster& caster, Vec3 start) override;
  Ref<SceneObject> ShotTemplate() const override;

  Ref<SceneObject> target_;
};

}  // namespace voidlark
