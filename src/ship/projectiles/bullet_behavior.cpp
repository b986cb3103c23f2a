/*
 * Flies a pooled player bullet one physics step at a time and decides what its touch does.
 * OnEnable resets the flight state, the firer fills in the fields, and the first FixedUpdate calls
 * Launch to turn them into a direction. Later steps move the bullet and return it to the pool once
 * it is out of bounds. OnTriggerEnter sorts out shields, enemies and enemy shots, and HitEnemy
 * then releases a bomb, sets off a warhead or strikes. A boss left with too little health goes on
 * to FinishBoss.
 */
#include "ship/projectiles/bullet_behavior.h"

#include "enemies/bosses/health_bar.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "foundation/audio/fx_sound.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/steering.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "ship/projectiles/area_damage.h"

namespace voidlark {

namespace {

/// Beyond these it has left the field. What flies downward is left to the walls.
constexpr float kFieldTop = 8.1f;
constexpr float kFieldSide = 3.4f;

}  // namespace

void BulletBehavior::Describe(Type<BulletBehavior>& type) {
  type.Extends<PlayerProjectile>();
  type.Field("damage", &BulletBehavior::damage);
  type.Field("bossDamage", &BulletBehavior::bossDamage);
  type.Field("speed", &BulletBehavior::speed);
  type.Field("acceleration", &BulletBehavior::acceleration);
  type.Field("enableDirection", &BulletBehavior::enableDirection);
  type.Field("rotatedObject", &BulletBehavior::rotatedObject);
  type.Field("isEmitedStart", &BulletBehavior::isEmitedStart);
  type.Field("isBoomerang", &BulletBehavior::isBoomerang);
  type.Field("canChangeSize", &BulletBehavior::canChangeSize);
  type.Field("growthInSeconds", &BulletBehavior::growthInSeconds);
  type.Field("targetSize", &BulletBehavior::targetSize);
  type.Field("enemyHit", &BulletBehavior::enemyHit);
  type.Field("penetrate", &BulletBehavior::penetrate);
  type.Field("enemy_bullet_hit", &BulletBehavior::enemy_bullet_hit);
  type.Field("bulletHitExplosion", &BulletBehavior::bulletHitExplosion);
  type.Field("is_Laser", &BulletBehavior::is_Laser);
  type.Field("movedLaser", &BulletBehavior::movedLaser);
  type.Field("laserBurn", &BulletBehavior::laserBurn);
  type.Field("isInstantiateBomb", &BulletBehavior::isInstantiateBomb);
  type.Field("bombBullet", &BulletBehavior::bombBullet);
  type.Field("isBomb", &BulletBehavior::isBomb);
  type.Field("BossDie_EF", &BulletBehavior::BossDie_EF);
}

// The direction is not worked out here. Launch derives it from target minus start on the first
// step, so both can still be changed until then.
void BulletBehavior::Initialize(Vec3 start, Vec3 target, float hit_damage, float boss_damage, float units_per_second) {
  object().SetPosition(start);
  startPosition = start;
  targetPosition = target;
  damage = hit_damage;
  bossDamage = boss_damage;
  speed = units_per_second;
}

// Speed is not restored here although acceleration raises it in flight, so a reused bullet needs
// its speed set again by whoever fires it.
void BulletBehavior::OnEnable() {
  PlayerProjectile::OnEnable();
  launched_ = bomb_released_ = false;
  d_Time = 0;
}

/// On its first step, by when its creator has set its fields.
void BulletBehavior::Launch() {
  launched_ = true;
  // An emitter places the bullet itself, so the start is read from where the bullet stands now and
  // replaces an earlier value.
  if (isEmitedStart) startPosition = object().position();
  direction = Normalized(Vec2(targetPosition - startPosition));
  if (canChangeSize) StartRoutine(Grow());
}

Routine BulletBehavior::Grow() {
  const Vec2 initial_scale = object().local_scale();
  // initial_scale lives in the routine's own frame, so the reference to it stays valid while the
  // tween is awaited.
  co_await Tween(growthInSeconds, [&](float t) { object().SetLocalScale(Lerp(initial_scale, Vec2(targetSize), t)); });
}

void BulletBehavior::FixedUpdate() {
  if (!launched_) Launch();
  // This skips the bounds check as well. A Boomerang returns its bullet to the pool itself when
  // the flight ends.
  if (speed == 0 || (isBoomerang && !is_Laser)) return;

  Vec2 position = object().position();
  // An emitted bullet is not moved here unless it is a laser, but the bounds check below still
  // applies to it.
  if (is_Laser || !isEmitedStart) {
    if (acceleration != 0 && !is_Laser) {
      d_Time += Time::kFixedStepSeconds;
      // The time is raised first, so the growth itself speeds up. If a step lasted 0.02 seconds,
      // speed 10 with acceleration 1 would become 10 * 1.02 = 10.2, then 10.2 * 1.04 = 10.608.
      speed += speed * acceleration * d_Time;
    }
    position += direction * (speed * Time::kFixedStepSeconds);
    object().SetPosition(position);
  }
  if (position == Vec2(targetPosition) || position.y > kFieldTop || std::abs(position.x) > kFieldSide)
    return ReturnToPool();
  if (enableDirection && rotatedObject) rotatedObject->SetRotation(HeadingOf(Vec2(targetPosition) - position));
}

void BulletBehavior::OnTriggerEnter(Collider& other) {
  SceneObject& touched = other.object();
  if (touched.HasTag("enemyShield")) return ReturnToPool();  // At once, or it would reach what is inside.
  // With enemyHit off, an enemy is not looked up at all and the touch goes on to the test for
  // enemy shots.
  if (const Ref<MoveEnemy> enemy = enemyHit ? touched.GetComponent<MoveEnemy>() : nullptr) return HitEnemy(*enemy);

  if (!enemy_bullet_hit || !touched.GetComponent<EnemyProjectile>()) return;
  ShowEffect(bulletHitExplosion, touched.position());
  Pool::Return(touched);
  if (!penetrate) ReturnToPool();
}

void BulletBehavior::HitEnemy(MoveEnemy& enemy) {
  // Once the game is over, a bullet passes through enemies without hurting them or being used up.
  if (!GameManagerBehavior::Instance || GameManagerBehavior::Instance->gameOver) return;
  const bool boss = enemy.object().HasTag("boss");
  if (!boss && !enemy.object().HasTag("enemy")) return;

  // A carrier deals no damage by its own touch, so this has to come before Strike.
  if (isInstantiateBomb) return ReleaseBomb();
  // The AreaDamage does the hurting here, so Strike is skipped even when penetrate keeps the
  // warhead from going off.
  if (isBomb) {
    if (const Ref<AreaDamage> warhead = GetComponent<AreaDamage>(); warhead && !penetrate) warhead->Explode();
    return;
  }
  if (is_Laser) Burn(enemy);
  Strike(enemy, damage, bossDamage, !boss);
  if (boss) {
    // The boss itself has told the bar already; a part of it has not.
    if (HealthBar::instance && !enemy.isBoss && !enemy.realyBoss) HealthBar::instance->currentHealth -= bossDamage;
    // Health between 0 and 1 counts as dead, so a boss left with 0.4 is finished.
    if (enemy.Heath < 1) FinishBoss(enemy);
  }
  if (boss || !penetrate) ReturnToPool();
}

void BulletBehavior::ReleaseBomb() {
  // The bullet lingers for 0.1 seconds and may touch more enemies, so the flag keeps it to one
  // bomb.
  if (std::exchange(bomb_released_, true)) return;
  if (bombBullet) Instantiate(bombBullet, {.position = object().position()});
  Destroy(object(), 0.1f);
}

void BulletBehavior::Burn(const MoveEnemy& enemy) {
  if (!laserBurn) return;
  // Only the height is always the enemy's. With the ship at x 1 and the enemy at (2, 5), the mark
  // lands at (1, 4.75), or at (2, 4.75) for a moved laser.
  Vec3 mark = movedLaser || !Player::instance ? enemy.Position() : Player::instance->object().position();
  mark.y = enemy.Position().y - 0.25f;
  Destroy(Instantiate(laserBurn, {.position = mark, .rotation = 0}), 0.2f);
}

/// The boss has scored for its own death already: a main bullet earns the bonus twice.
void BulletBehavior::FinishBoss(MoveEnemy& boss) {
  boss.ScoreAdd();
  // The guard covers the effect alone. The score, the sound and the bar are dealt with on each
  // call.
  if (!std::exchange(dieTimer, true)) {
    ShowEffect(BossDie_EF, boss.Position());
    Invoke(&BulletBehavior::DieTimer, 1);
  }
  Pool::Return(boss.object());
  FXSound::Play(&FXSound::BossDie);
  if (const Ref<SceneObject> bar = FindWithTag("heathboss")) {
    if (const Ref<Renderer> picture = bar->GetComponent<Renderer>()) picture->SetEnabled(false);
  }
  if (HealthBar::instance) HealthBar::instance->currentHealth = 0;
}

}  // namespace voidlark
