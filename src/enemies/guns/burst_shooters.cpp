/*
 * Fires an enemy's bursts from a routine that `Start` launches. The routine first waits, either
 * for a moment on the wave clock or for the end of the spawning, then alternates bursts and pauses
 * until the ship is gone or the game is over. Subclasses supply `Shoot`: one aims anew at each
 * shot, the other hands every homing bullet a speed and turn settled at the start.
 */
#include "enemies/guns/burst_shooters.h"

#include "enemies/guns/wave_clock.h"
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/core/random.h"
#include "platform/scene/pool.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

constexpr float kRange = 12.5f;

bool IsValidGameState() {
  return Player::instance && GameManagerBehavior::Instance && !GameManagerBehavior::Instance->gameOver;
}

// Without the skills object, speeds stay as they were set.
float SkillFactor() { return gameSkills::Instance ? gameSkills::Instance->actualEnemyBulletSpeedMultiplier : 1; }

}  // namespace

void BurstShooter::Describe(Type<BurstShooter>& type) {
  type.Field("bulletPrefab", &BurstShooter::bulletPrefab).Required();
  type.Field("isGlobalTimer", &BurstShooter::isGlobalTimer);
  type.Field("firstDelay", &BurstShooter::firstDelay);
  type.Field("fireRate", &BurstShooter::fireRate);
  type.Field("bulletsPerCycle", &BurstShooter::bulletsPerCycle);
  type.Field("cycleRepeatDelay", &BurstShooter::cycleRepeatDelay);
}

void BurstShooter::Start() { StartRoutine(ShootRoutine()); }

Routine BurstShooter::ShootRoutine() {
  co_await NextFrame();
  if (isGlobalTimer) {
    while (Time::unscaled_now() < WaveTime(firstDelay)) co_await NextFrame();
  } else {
    while (!SpawnFinished()) co_await NextFrame();
    // Counted from the end of the spawning, not from when this enemy appeared.
    co_await Seconds(firstDelay);
  }
  while (IsValidGameState()) {
    // Asked again before each shot, because the ship may be lost in mid-burst and `Shoot` may read
    // `Player::instance`.
    for (int shot = 0; shot < bulletsPerCycle && IsValidGameState(); ++shot) {
      Shoot();
      co_await Seconds(fireRate);
    }
    // Comes on top of the wait after the last shot. With the defaults a burst begins every 4 *
    // 0.25 + 3 = 4 seconds.
    co_await Seconds(cycleRepeatDelay);
  }
}

void enemyBullet::Describe(Type<enemyBullet>& type) {
  type.Extends<BurstShooter>();
  type.Field("bulletSpeed", &enemyBullet::bulletSpeed);
}

void enemyBullet::Shoot() {
  // A chasing shot steers itself from where it is let go.
  if (!bulletPrefab->GetComponent<BulletEnemy>())
    return void(Pool::Spawn(bulletPrefab, {.position = object().position()}));
  // The active skin's object stands for the ship where there is one.
  const SceneObject& ship = Skin::ActiveSkin ? Skin::ActiveSkin->object() : Player::instance->object();
  const Vec3 from = object().position();
  // The target lies at a fixed distance, so a shot does not stop where the ship was. From (0, 4)
  // at a ship at (3, 0), the direction is (0.6, -0.8) and the target (7.5, -6).
  const Vec3 direction(Normalized(Vec2(ship.position() - from)), 0);
  BulletEnemy::Fire(bulletPrefab, from, from + kRange * direction, bulletSpeed * SkillFactor())->AlignToDirection();
}

void enemyFollowBullet::Describe(Type<enemyFollowBullet>& type) {
  type.Extends<BurstShooter>();
  type.Field("isRandomRange", &enemyFollowBullet::isRandomRange);
  type.Field("speed", &enemyFollowBullet::speed);
  type.Field("speedMin", &enemyFollowBullet::speedMin);
  type.Field("speedMax", &enemyFollowBullet::speedMax);
  type.Field("turnRate", &enemyFollowBullet::turnRate);
  type.Field("turnRateMin", &enemyFollowBullet::turnRateMin);
  type.Field("turnRateMax", &enemyFollowBullet::turnRateMax);
  type.Field("timeDieBullet", &enemyFollowBullet::timeDieBullet);
}

void enemyFollowBullet::Start() {
  // The skill's multiplier is read once, so later changes do not reach this shooter. A speed drawn
  // from the range is used as drawn.
  finalSpeed = isRandomRange ? Random::Range(speedMin, speedMax) : speed * SkillFactor();
  finalTurnRate = isRandomRange ? Random::Range(turnRateMin, turnRateMax) : turnRate;
  // This override replaces the base's `Start`, so without this call no shot would be fired.
  BurstShooter::Start();
}

void enemyFollowBullet::Shoot() {
  Pool::Spawn(bulletPrefab, {.position = object().position()})
      ->GetComponent<BulletDuoiPlayer>()
      ->Initialize(finalSpeed, finalTurnRate, timeDieBullet);
}

}  // namespace voidlark
