// The shields that act through short-lived pulses and beams. These stay where they were made, and may outlive the
// shield.
#pragma once

#include "ship/shields/shield.h"

namespace voidlark {

class CircleCollider;
class Shield2;

/// A freezing pulse. It does nothing once its shield is gone.
class Shield2_Collider : public Component {
 public:
  static void Describe(Type<Shield2_Collider>& type);

  static inline Ref<Shield2> activeShield;

  /// Spreads to one unit, times the pulse's scale.
  Ref<CircleCollider> myCollider;
  /// One unit in radius at scale 1.
  Ref<SceneObject> IndicatorCircle;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  Routine Spread();
};

/// Freezes the shots that touch it or its pulses.
class Shield2 : public Shield {
 public:
  static void Describe(Type<Shield2>& type);

  /// Of the aura and the pulses.
  float defaultScale = 1, powerScaleIncrease = 0;
  float defaultFreezeTime = 1, powerFreezeTimeIncrease = 0.1f;
  float powerFireRateDecrease = 0.1f;
  Ref<SceneObject> scaledObject;
  /// Templates of a pulse, and of the ice on a shot.
  Ref<SceneObject> freezeFX, FreezeEffect;

  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;

 private:
  void SetUpgrade(int step) override;
  void AfterEnabled() override;
  Routine GenerateFreezeFxRoutine();
  void GenerateFreezeFx();

  /// The real time of the last pulse of any such shield.
  static inline double generatedTime = -1;
  float freezeTime = 0, freezeFxGenerateTime = 0;
};

/// A blast that destroys shots as its front reaches them.
class Shield3_Collider : public Component {
 public:
  static void Describe(Type<Shield3_Collider>& type);

  float radius = 0;
  LayerMask affectedLayers;
  /// One unit across at scale 1.
  Ref<SceneObject> IndicatorCircle;
  Ref<SceneObject> ExplosionEffect;

 private:
  void Start() override;
  void FixedUpdate() override;

  float animatedRadius = 0;
};

/// Sets off blasts around the ship.
class Shield3 : public Shield {
 public:
  static void Describe(Type<Shield3>& type);

  float defaultRadius = 1.2f, powerRadiusIncrease = 0.2f;
  float powerFireRateDecrease = 0.1f;
  LayerMask affectedLayers;
  Ref<Shield3_Collider> explosionPrefab;
  /// Where they start. It is scaled to their radius, to show it.
  Ref<SceneObject> caster;

 private:
  void SetUpgrade(int step) override;
  void AfterEnabled() override { StartRoutine(GeneratePfxRoutine()); }
  Routine GeneratePfxRoutine();
  void GeneratePfx();

  float radius = 0, fxGenerateTime = 0;
};

/// A beam that destroys the shots that it touches, already while only its warning shows.
class Shield4_Collider : public Component {
 public:
  static void Describe(Type<Shield4_Collider>& type);

  /// The warning, and the beam that follows it.
  Ref<SceneObject> forcast, scaledFX;
  Ref<SceneObject> ExplosionEffect;
  /// The beam grows from `startScale` to `endScale`, in `duration` / `scaleSpeed` seconds.
  bool scaleEnabled = false;
  Vec2 startScale{1, 1}, endScale{1, 1};
  float scaleSpeed = 2, duration = 2;
  /// When it starts to grow and, if ever, to shrink again.
  float StartScaleTimer = 0;
  std::optional<float> EndScaleTimer;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void BeamScaleStart();
  Routine Rescale(float delay, Vec2 from, Vec2 to);
};

/// Fires beams straight ahead.
class Shield4 : public Shield {
 public:
  static void Describe(Type<Shield4>& type);

  float fireRateDecrease = 0;
  float defaultWidth = 1, powerWidthIncrease = 0.1f;
  /// Seconds that a beam lasts, with its warning.
  float beamDisplayTime = 0.3f;
  Ref<SceneObject> beamPrefab, caster;

 private:
  void SetUpgrade(int step) override;
  void AfterUpdate() override;
  void Fire();

  float width = 0, fireRate = 0, reloadTimeLeft = 0;
};

}  // namespace voidlark
