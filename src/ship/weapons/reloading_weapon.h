#pragma once

#include "ship/weapons/weapon.h"

namespace voidlark {

struct Caster;

/// What a level does to any gun that fires single shots: factors on the weapon's own strength.
struct ShotLevel {
  static void Describe(Type<ShotLevel>& type);

  float damageMultiplier = 1;
  float reloadMultiplier = 1;
  float bulletSpeedMultiplier = 1;
};

/// A weapon that fires at once, and then after every reload.
class ReloadingWeapon : public Weapon {
 public:
  static void Describe(Type<ReloadingWeapon>& type) { type.Extends<Weapon>(); }

 protected:
  virtual void Shoot() = 0;
  /// Asked once before each shot. False spends the reload without one.
  virtual bool Aim() { return true; }
  virtual bool HoldsFireOnWin() const { return false; }

  void ApplyLevel(const ShotLevel& level);

  float bulletDamage = 0, bulletBossDamage = 0;
  float bulletSpeed = 0;
  float reloadTime = 0, reloadTimeLeft = 0;

 private:
  void OnUpdate() override;
  void OnStateChanged(WeaponState) override { reloadTimeLeft = 0; }
};

/// A reloading weapon whose shot is one projectile from each muzzle.
class ProjectileWeapon : public ReloadingWeapon {
 public:
  static void Describe(Type<ProjectileWeapon>& type);

  BulletAlignMethod bulletAlignment = BulletAlignMethod::CasterForward;

 protected:
  /// Fires the projectile of one muzzle, whose place in the world is `start`.
  virtual Ref<Projectile> Launch(const Caster& caster, Vec3 start) = 0;
  /// What `Launch` copies.
  virtual Ref<SceneObject> ShotTemplate() const = 0;

 private:
  /// The first volleys would stall the frames they leave in: copies for the fullest are made while the level loads.
  void OnInitialized() override;
  void Shoot() override;
};

}  // namespace voidlark
