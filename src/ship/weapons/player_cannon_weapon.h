#pragma once

#include "ship/weapons/reloading_weapon.h"

namespace voidlark {

class BulletBehavior;

/// The plain gun: it fires main bullets, which may grow in flight or carry a warhead.
class PlayerCannonWeapon : public ProjectileWeapon {
 public:
  static void Describe(Type<PlayerCannonWeapon>& type);

  struct Level : ShotLevel {
    static void Describe(Type<Level>& type);

    /// The radius of a warhead's blast, in world units.
    float bulletRadiusMultiplier = 0;
    bool shouldChangeSize = false;
    Vec3 targetSize{};
    float growthInSeconds = 0;
  };

  Ref<BulletBehavior> bulletPrefab;
  std::vector<Level> levels;

 private:
  void OnWeaponLevelChanged(int level) override { ApplyLevel(EntryForLevel(levels, level)); }
  Ref<Projectile> Launch(const Caster& caster, Vec3 start) override;
  Ref<SceneObject> ShotTemplate() const override;
  bool HoldsFireOnWin() const override { return true; }
};

}  // namespace voidlark
