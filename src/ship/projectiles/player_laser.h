#pragma once

#include "ship/projectiles/player_projectile.h"
#include "ship/status/status_effect_to_enemy.h"

namespace voidlark {

/// One beam of a laser weapon. It stops at the first enemy on its line, or burns through all that it covers.
class PlayerLaser : public PlayerProjectile {
 public:
  static void Describe(Type<PlayerLaser>& type);

  struct Hit {
    Ref<MoveEnemy> enemy;
    Vec3 hitPoint{};
  };

  // From its weapon. Damage is a second's worth, and the two points are the world's.
  float damage = 0, bossdamage = 0;
  float beamWidth = 1;
  Vec3 Start{}, End{};

  /// The share of its width that hurts.
  float beamColliderRatio = 0.2f;
  /// Its look: a child, one unit wide, that reaches one unit up from its own position.
  Ref<SceneObject> beam;
  /// Shown where it stops. Without one it gives no status.
  Ref<SceneObject> hitParticle;

  /// Hurts what is in an upright box around its middle, however the beam is turned.
  bool penetrate = false;
  LayerMask affectedLayers;
  /// A penetrating beam that reaches only so far up.
  bool flamethrower = false;
  float FlameThrowerMaxRange = 0;

  /// Leaves a status on the enemy that it stops at; only `Shock` takes.
  bool stageWeapon = false;
  StatusVfx stageStatusEffect = StatusVfx::Off;
  float statusLifeTime = 1;
  Ref<SceneObject> statusVfxPrefab;

  float Speed() const override { return 1000; }
  void SetBeam(Vec3 from, Vec3 to);
  /// Without an enemy, the point is the line's end.
  Hit Raycast(Vec3 from, Vec3 to) const;

 private:
  void OnEnable() override;
  void OnDisable() override { Destroy(hitParticleClone, 0.1f); }
  void FixedUpdate() override;
  void LateUpdate() override;

  void BurnFirst();
  void BurnThrough();
  void Burn(MoveEnemy& enemy);
  void Afflict(MoveEnemy& enemy) const;

  Ref<SceneObject> hitParticleClone;
  /// How much of its line the last step found free, 0..1.
  float reach_ = 0;
};

}  // namespace voidlark
