// Shots that steer.
#pragma once

#include "ship/projectiles/player_projectile.h"

namespace voidlark {

/// The tracker weapon's shot: it turns toward the target that it was given until its time is up.
class TargetBullet : public PlayerProjectile {
 public:
  static void Describe(Type<TargetBullet>& type);

  bool enemyHit = true;
  /// Destroys enemy shots, and ends on any contact.
  bool enemy_Bullet_Hit = false;
  Ref<SceneObject> bulletHitExplosion;
  bool Penetrate = false;

  float lifeTimeLeft = 0;
  float speed = 0.1f;
  /// Degrees a second.
  float turnAngle = 1;
  float damage = 0, bossDamage = 0;

  /// Points it at the target and gives it five seconds.
  void Initialize(float units_per_second, float turn_rate, Ref<SceneObject> myTarget);
  float Speed() const override { return speed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
  void Update() override;

  Ref<SceneObject> target;
};

/// A shot that finds its own target: the enemy nearest to the point just ahead of it.
class HomingBullet : public PlayerProjectile {
 public:
  static void Describe(Type<HomingBullet>& type);

  float lifeTime = 5;
  /// Degrees a second.
  float turnRate = 180;
  float damage = 1, bossdamage = 1;
  float speed = 1;
  /// Goes on after a hit, except on a boss.
  bool penetrate = false;
  Ref<SceneObject> target;

  void InitializeWithMaxDistance(Ref<SceneObject> first_target, float distance, float turn_rate, float hit_damage,
                                 float boss_damage, float units_per_second);
  void InitializeWithLifeTime(Ref<SceneObject> first_target, float seconds, float turn_rate, float hit_damage,
                              float units_per_second);
  float Speed() const override { return speed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void Update() override;
};

}  // namespace voidlark
