/*
 * Steers two kinds of player shot and settles what they hit. Both turn toward a target at a
 * limited rate, fly forward along their top and return to the pool when their time runs out.
 * TargetBullet keeps to the target given by Initialize, while HomingBullet looks for an enemy
 * whenever it has none. Contacts arrive in OnTriggerEnter, which deals damage through Strike and
 * decides whether the shot ends.
 */
#include "ship/projectiles/seeking_bullets.h"

#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "play/game_manager_behavior.h"

namespace voidlark {

void TargetBullet::Describe(Type<TargetBullet>& type) {
  type.Extends<PlayerProjectile>();
  type.Field("enemyHit", &TargetBullet::enemyHit);
  type.Field("enemy_Bullet_Hit", &TargetBullet::enemy_Bullet_Hit);
  type.Field("bulletHitExplosion", &TargetBullet::bulletHitExplosion);
  type.Field("Penetrate", &TargetBullet::Penetrate);
}

void TargetBullet::Initialize(float units_per_second, float turn_rate, Ref<SceneObject> myTarget) {
  speed = units_per_second;
  turnAngle = turn_rate;
  lifeTimeLeft = 5;
  target = myTarget;
  // Without a target it keeps the rotation it was spawned with and flies straight.
  if (target) AlignToDirection(object().position(), target->position());
}

void TargetBullet::Start() {
  if (!GameManagerBehavior::Instance) Log::Error("Game manager is not initialized!");
}

void TargetBullet::Update() {
  if (target) TurnTowardsWithTime(target->position(), turnAngle);
  FlyForward();
  if ((lifeTimeLeft -= Time::delta()) <= 0) ReturnToPool();
}

void TargetBullet::OnTriggerEnter(Collider& other) {
  if (!GameManagerBehavior::Instance) return;
  SceneObject& touched = other.object();
  // A shot that destroys enemy shots counts as spent whatever it touches. Any other is spent only
  // by an enemy or boss, and only while the game is not over.
  bool spent = enemy_Bullet_Hit;
  if ((touched.HasTag("enemy") || touched.HasTag("boss")) && !GameManagerBehavior::Instance->gameOver) {
    if (const Ref<MoveEnemy> enemy = touched.GetComponent<MoveEnemy>(); enemy && enemyHit)
      Strike(*enemy, damage, bossDamage);
    // This holds even if no damage was dealt, as when enemyHit is off.
    spent = true;
  }
  if (enemy_Bullet_Hit && touched.GetComponent<EnemyProjectile>()) {
    ShowEffect(bulletHitExplosion, object().position());
    Pool::Return(touched);
  } else if (enemy_Bullet_Hit) {
    Log::Info("Enemy_Bullet_Hit pipa, enemyBullet komponens megtalálás nem pipa");
  }
  if (spent && !Penetrate) ReturnToPool();
}

void HomingBullet::Describe(Type<HomingBullet>& type) {
  type.Extends<PlayerProjectile>();
  type.Field("lifeTime", &HomingBullet::lifeTime);
  type.Field("turnRate", &HomingBullet::turnRate);
  type.Field("damage", &HomingBullet::damage);
  type.Field("bossdamage", &HomingBullet::bossdamage);
  type.Field("speed", &HomingBullet::speed);
  type.Field("penetrate", &HomingBullet::penetrate);
}

void HomingBullet::InitializeWithMaxDistance(Ref<SceneObject> first_target, float distance, float turn_rate,
                                             float hit_damage, float boss_damage, float units_per_second) {
  // A distance of 10 at 5 units a second gives 2 seconds. A speed of zero or less gives no time at
  // all, which avoids the division and ends the shot in its first Update.
  const float seconds = units_per_second > 0 ? distance / units_per_second : 0;
  InitializeWithLifeTime(first_target, seconds, turn_rate, hit_damage, units_per_second);
  // Set afterwards because InitializeWithLifeTime takes only the ordinary damage and leaves this
  // field alone.
  bossdamage = boss_damage;
}

void HomingBullet::InitializeWithLifeTime(Ref<SceneObject> first_target, float seconds, float turn_rate,
                                          float hit_damage, float units_per_second) {
  target = first_target;
  lifeTime = seconds;
  turnRate = turn_rate;
  damage = hit_damage;
  speed = units_per_second;
}

void HomingBullet::Update() {
  if ((lifeTime -= Time::delta()) <= 0) return ReturnToPool();
  if (!target) {
    // Measuring from a point ahead favours enemies in front over those equally near behind. Once
    // found, a target is kept even if another comes closer.
    const Vec3 ahead = object().position() + Vec3(object().up(), 0);
    if (const Ref<MoveEnemy> enemy = MoveEnemy::GetClosestEnemy(ahead)) target = enemy->object();
  }
  if (target) TurnTowardsWithTime(target->position(), turnRate);
  FlyForward();
}

void HomingBullet::OnTriggerEnter(Collider& other) {
  const Ref<MoveEnemy> enemy = other.GetComponent<MoveEnemy>();
  if (!enemy) return;
  Strike(*enemy, damage, bossdamage);
  // A boss stops even a penetrating shot, so it cannot go on through one.
  if (!penetrate || other.object().HasTag("boss")) ReturnToPool();
}

}  // namespace voidlark
