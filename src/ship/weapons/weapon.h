#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

class AudioSource;
class CasterPattern;

/// A gun of the ship. It is given its strength once, follows a level from frame to frame, keeps its muzzle layout at
/// that level, and can alternate between firing and pausing. Subclasses decide what a level means and what a shot is.
class Weapon : public Component, public IWeaponLevelSource {
 public:
  static void Describe(Type<Weapon>& type);

  enum class WeaponState { Normal, CycleReload };
  using BulletAlignMethod = voidlark::BulletAlignMethod;

  /// World units from a shot's start to its aim point.
  static constexpr float defaultShotDistance = 12.5f;

  Ref<CasterPattern> patternPrefab;
  Ref<AudioSource> shootSoundSource;
  float shootSoundVolumeMultiplier = 1;
  float startDelay = 0;
  /// Seconds of firing and of pause. A `cycleTime` of 0 or less fires without pause.
  float cycleTime = -1;
  float cycleReload = -1;

  /// Its strength before the level's factors.
  float virtualDamage = 1;
  float virtualBossDamage = 1;
  float virtualReloadTime = 1;
  float virtualBulletSpeed = 1;

  LevelFeed LevelSource;
  /// Raised after each shot.
  Event<Weapon&> OnWeaponFire;

  /// Multiplies both damages by the damage skill. Does nothing to a template.
  void Initialize(Vec3 offset, LevelFeed levelSource, float defaultDamage, float bossDamage, float defaultReloadTime,
                  float defaultBulletSpeed);
  void Initialize(Vec3 offset, LevelFeed levelSource);

  int WeaponLevel() const override { return currentLevel; }
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level);
  Ref<CasterPattern> Pattern() const { return pattern_; }
  WeaponState State() const { return state_; }
  bool IsInitialized() const { return isInitialized; }
  bool IsCycled() const { return cycleTime > 0; }

 protected:
  virtual void OnInitialized() {}
  /// Each frame, once the start delay is over.
  virtual void OnUpdate() {}
  virtual void OnWeaponLevelChanged(int /*level*/) {}
  virtual void OnStateChanged(WeaponState state) = 0;

  void PlayShotSound();

 private:
  void Start() override;
  void Update() override;
  void AllowUpdate();
  void AdvanceCycle();

  Ref<CasterPattern> pattern_;
  WeaponState state_ = WeaponState::Normal;
  int currentLevel = 1;
  bool isInitialized = false;
  bool updateAllowed = false;
  float stateChangeTimeLeft = 0;
};

}  // namespace voidlark
