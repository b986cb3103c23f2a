#pragma once

#include "ship/weapons/weapon.h"

namespace voidlark {

class PlayerLaser;

/// Keeps one beam burning from each muzzle while it fires. Its damage is a second's worth.
class PlayerLaserWeapon : public Weapon {
 public:
  static void Describe(Type<PlayerLaserWeapon>& type);

  struct Level {
    static void Describe(Type<Level>& type);

    float damageMultiplier = 1;
    /// The width itself, in world units.
    float beamWidthMultiplier = 1;
  };

  Ref<PlayerLaser> laserPrefab;
  std::vector<Level> levels;

  /// The next frame of firing makes new ones.
  void DestroyLasers();

 private:
  void OnWeaponLevelChanged(int) override { DestroyLasers(); }
  void OnStateChanged(WeaponState) override { DestroyLasers(); }
  void OnDisable() override { DestroyLasers(); }
  void OnUpdate() override;

  void BuildLasers(size_t count);
  void Hum(bool on);

  std::vector<Ref<PlayerLaser>> lasers;
};

}  // namespace voidlark
