// What shields fire. None of it hurts an enemy: it is all aimed at their shots.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class CircleCollider;
class EnemyProjectile;

/// Flies along its own top for a set distance. Its launcher initializes it on every reuse.
class ShieldProjectile : public Component {
 public:
  static void Describe(Type<ShieldProjectile>& type);

  /// Left where the distance runs out.
  Ref<SceneObject> spawnOnLifeTimeEnd;

  void InitializeBase(float degrees, float units_per_second, float distance);
  void OnTriggerEnter(Collider& other) override;

 private:
  virtual void OnHit(EnemyProjectile& shot) = 0;
  void Update() override;
  void OnLifeTimeEnd();

  float speed = 0, maxTravel = 0, totalTravel = 0;
  bool isInitialized = false;
};

/// Sweeps away every shot that it meets.
class ShieldShockWave : public ShieldProjectile {
 public:
  static void Describe(Type<ShieldShockWave>& type);

  Ref<SceneObject> hitEffect;

 private:
  void OnHit(EnemyProjectile& shot) override;
};

/// Clears the shots within its radius for a while.
class ShieldExplosion : public Component {
 public:
  static void Describe(Type<ShieldExplosion>& type);

  LayerMask affectedLayers;
  float lifeTime = 3;

  void Initialize(float radius);

 private:
  void LateUpdate() override;
};

/// Bursts on the first shot that its pulsing circle touches.
class ShieldBomb : public ShieldProjectile {
 public:
  static void Describe(Type<ShieldBomb>& type);

  struct Charge {
    float explosionRadius = 0;
    /// The bomb's scale, and so the reach of its circle.
    float randomBombColliderRadius = 1;
    float explosionColliderLifeTime = 0;
  };

  Ref<ShieldExplosion> explosionPrefab;
  Ref<CircleCollider> bombCollider;

  void Initialize(float degrees, float units_per_second, float distance, const Charge& charge);

 private:
  void OnEnable() override { animatedRadius = 0; }
  void LateUpdate() override;
  void OnHit(EnemyProjectile& shot) override;

  Charge charge_;
  float animatedRadius = 0;
};

/// The line from a shield to where it has just destroyed a shot.
class ShieldBeam : public Component {
 public:
  static void Describe(Type<ShieldBeam>& type);

  /// Reaches one unit up from its pivot at scale 1.
  Ref<SceneObject> scaledObject;

  void Initialize(Ref<SceneObject> from, Vec2 to, float seconds);

 private:
  void Update() override;

  Ref<SceneObject> caster;
  Vec2 end{};
  float lifeTimeLeft = 0;
  bool isInitialized = false;
};

}  // namespace voidlark
