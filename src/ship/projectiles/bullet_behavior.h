#pragma once

#include "ship/projectiles/player_projectile.h"

namespace voidlark {

/// The main player bullet: it flies straight from its start toward its aim point. Whoever fires it sets the five
/// values of `Initialize` before the next physics step; its template's flags decide what a hit does.
class alignas(64) BulletBehavior : public PlayerProjectile {
  // What every physics step reads comes first, with the public fields that follow: 40 bytes from where the base
  // classes end (216 bytes in), which with copies beginning on a line of their own is the whole of their fourth line.
  bool launched_ = false;
  float d_Time = 0;
  Vec2 direction{};

 public:
  static void Describe(Type<BulletBehavior>& type);

  Vec3 targetPosition{};
  float speed = 5;
  /// Each step multiplies the speed by 1 + this times the seconds flown.
  float acceleration = 0;
  /// Keeps `rotatedObject` pointing at the aim point.
  bool enableDirection = false;
  /// Another component moves it: a pattern emitter, or a `Boomerang`.
  bool isEmitedStart = false;
  bool isBoomerang = false;
  /// Leaves `laserBurn` on what it hits: above the ship, or with `movedLaser` in the enemy's middle.
  bool is_Laser = false;

  Vec3 startPosition{};
  float damage = 0, bossDamage = 0;
  Ref<SceneObject> rotatedObject;
  /// Grows to `targetSize` in flight.
  bool canChangeSize = false;
  float growthInSeconds = 0;
  Vec3 targetSize{};

  bool enemyHit = true;
  /// Goes on after a hit, except on a boss.
  bool penetrate = false;
  /// Destroys enemy shots. Its object must be on a layer that touches them.
  bool enemy_bullet_hit = false;
  Ref<SceneObject> bulletHitExplosion;
  /// See `is_Laser`.
  bool movedLaser = false;
  Ref<SceneObject> laserBurn;
  /// Its first hit releases `bombBullet`.
  bool isInstantiateBomb = false;
  Ref<SceneObject> bombBullet;
  /// Its first hit sets off its `AreaDamage`.
  bool isBomb = false;
  Ref<SceneObject> BossDie_EF;

  void Initialize(Vec3 start, Vec3 target, float hit_damage, float boss_damage, float units_per_second);
  float Speed() const override { return speed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void FixedUpdate() override;

  void Launch();
  Routine Grow();
  void HitEnemy(MoveEnemy& enemy);
  void ReleaseBomb();
  void Burn(const MoveEnemy& enemy);
  void FinishBoss(MoveEnemy& boss);
  void DieTimer() { dieTimer = false; }

  bool bomb_released_ = false;
  /// It has shown a boss's death within the last second.
  bool dieTimer = false;
};

}  // namespace voidlark
