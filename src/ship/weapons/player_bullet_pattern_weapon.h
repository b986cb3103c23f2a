#pragma once

#include <optional>
#include <string>

#include "ship/weapons/reloading_weapon.h"

namespace voidlark {

class PatternPaintShot;
class PatternShot;

/// What a weapon level makes of a pattern.
struct BulletPatternSetup {
  static void Describe(Type<BulletPatternSetup>& type);

  int bulletNumber = 0;
  float bulletSpeed = 0;
  float accelerationSpeed = 0, accelerationTurn = 0;
};

/// A picture drawn with bullets.
struct PaintShot {
  static void Describe(Type<PaintShot>& type);

  Ref<SceneObject> BulletPrefab;
  std::string PaintDataText;
  float PaintCenterAngle = 0, BetweenAngle = 0, NextLineDelay = 0;
};

/// Fires whole patterns: each shot is a short-lived copy of an emitter. The damage is written into the templates of
/// its bullets, so those must not be pooled.
class PlayerBulletPatternWeapon : public ReloadingWeapon {
 public:
  static void Describe(Type<PlayerBulletPatternWeapon>& type);

  using Level = ShotLevel;

  std::vector<Level> levels;
  /// Has a `PatternShotController`. The weapon arms all of its shots but the first.
  Ref<SceneObject> shotEmitterTemplate;
  /// The seconds and the scale of each copy.
  float lifeTime = 3;
  float bulletRadius = 1;
  /// By the weapon's level itself, so entry 0 is never used. Without an entry a shot stays as it was authored.
  std::vector<std::optional<BulletPatternSetup>> patternSetup;
  /// By a paint shot's place in the emitter.
  std::vector<PaintShot> paintShotSetting;

 private:
  void OnWeaponLevelChanged(int level) override { ApplyLevel(EntryForLevel(levels, level)); }
  void Shoot() override;
  bool HoldsFireOnWin() const override { return true; }

  void Configure(PatternShot& shot) const;
  void Configure(PatternPaintShot& shot, const PaintShot& paint) const;
  void Arm(const PatternShot& shot) const;
};

}  // namespace voidlark
