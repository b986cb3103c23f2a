#pragma once

#include "ship/weapons/reloading_weapon.h"

namespace voidlark {

/// A gun without shots: each blast hurts every enemy around the weapon at once.
class PlayerBombWeapon : public ReloadingWeapon {
 public:
  static void Describe(Type<PlayerBombWeapon>& type);

  struct Level : ShotLevel {
    static void Describe(Type<Level>& type);

    /// World units, to an enemy's middle.
    float bulletRadius = 0;
  };

  std::vector<Level> levels;
  /// The blast's look, one unit in radius.
  Ref<SceneObject> visualPrefab;
  /// How far a blast's damage may stray, as a share of it.
  float damageRange = 0.25f;

 private:
  void OnWeaponLevelChanged(int level) override { ApplyLevel(EntryForLevel(levels, level)); }
  void Shoot() override;
  bool HoldsFireOnWin() const override { return true; }
};

}  // namespace voidlark
