// The two enemy bullets that follow the ship.
#pragma once

#include "enemies/shots/enemy_projectile.h"

namespace voidlark {

class Trail;

/// The homing bullet: it flies where its top points and turns toward the ship, so a sharp turn shakes it off.
class BulletDuoiPlayer : public EnemyProjectile {
 public:
  static void Describe(Type<BulletDuoiPlayer>& type);

  float lifeTimeLeft = 0;
  /// Shown when its time runs out.
  Ref<SceneObject> TimeoutDie;
  Ref<Trail> trail;
  float speed = 0.1f;
  /// Degrees a second.
  float turnAngle = 1;

  /// Call this on each one taken from the pool. It also points the bullet at the ship.
  void Initialize(float speed, float turnAngle, float timeDieBullet);
  float Speed() const override { return speed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Update() override;
};

/// The chasing bullet: it heads straight for the ship until its time is up.
class BulletDuoiPlayer1 : public EnemyProjectile {
 public:
  static void Describe(Type<BulletDuoiPlayer1>& type);

  float speed = 3;
  float timeDieBullet = 0;

  float Speed() const override { return speed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void Update() override;

  float timeCount = 0;
};

}  // namespace voidlark
