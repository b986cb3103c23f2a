#pragma once

#include "enemies/shots/enemy_projectile.h"

namespace voidlark {

/// The straight enemy bullet. Whoever fires it sets `startPosition`, `targetPosition` and `speed` in the same frame.
class BulletEnemy : public EnemyProjectile {
 public:
  static void Describe(Type<BulletEnemy>& type);

  /// For a bullet that something else carries.
  bool dontMove = false;
  float speed = 5;
  int damage = 0;
  Vec3 startPosition{}, targetPosition{};
  Ref<SceneObject> Prefab_BulletDestroy;
  /// The blast of `Boom`.
  Ref<SceneObject> bombObject;
  float bombRadius = 1;

  /// Takes a bullet from the pool and sends it from one point to another.
  static Ref<BulletEnemy> Fire(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float speed);

  float Speed() const override { return speed; }
  using Projectile::AlignToDirection;
  /// Points its top along its flight.
  void AlignToDirection();
  void Boom();
  void PlayParticle();
  /// The puff at the end of a freeze.
  void destroyFx();
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void FixedUpdate() override;

  /// A flight begins in the first physics step after the bullet left the pool.
  bool in_flight_ = false;
  float distance = 0;
  float startTime = 0;
};

}  // namespace voidlark
