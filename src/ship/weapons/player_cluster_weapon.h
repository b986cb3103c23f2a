#pragma once

#include "ship/projectiles/cluster_bomb.h"
#include "ship/weapons/reloading_weapon.h"

namespace voidlark {

/// Lobs cluster bombs. The weapon's damage goes to their fragments, the `bullet...` of its fields.
class PlayerClusterWeapon : public ProjectileWeapon {
 public:
  static void Describe(Type<PlayerClusterWeapon>& type);

  struct Level : ShotLevel {
    static void Describe(Type<Level>& type);

    float bombSpeedMultiplier = 1;
    int bulletCount = 5;
    float bombDamageMultiplier = 0;
  };

  Ref<ClusterBomb> bombPrefab;
  bool bombCollide = false;
  float bombMaxDistance = 4;
  float bulletMaxDistance = 1.5f;
  float bulletTurnRate = 90;
  float bulletAngularRange = 180;
  float bulletAngleOffset = 0;
  Space bulletCastingSpace = Space::Self;
  /// The bomb's own damage to ordinary enemies grows from this, whatever the ship's damage is.
  float BombBaseDamage = 0;
  std::vector<Level> levels;

 private:
  void OnWeaponLevelChanged(int level) override { ApplyLevel(EntryForLevel(levels, level)); }
  Ref<Projectile> Launch(const Caster& caster, Vec3 start) override;
  Ref<SceneObject> ShotTemplate() const override;
};

}  // namespace voidlark
