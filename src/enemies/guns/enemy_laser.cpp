/*
 * Shows a telegraph and then a live beam on its enemy, cycle after cycle. Off the wave clock a
 * chain of Invoke calls drives it: AwaitWave, startFakeLaser, startlaser, then declaser ticks
 * until destroylaser books the next startFakeLaser. On the wave clock Update starts and ends the
 * cycles by comparing real time with timerEvent and destroyTimerEvent, and the step from telegraph
 * to beam is still an Invoke.
 */
#include "enemies/guns/enemy_laser.h"

#include "enemies/guns/wave_clock.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/scene/pool.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr float kTelegraphSeconds = 2;
constexpr float kNever = 1e10f;
constexpr Vec3 kStraightDown{0, -8, 0};

}  // namespace

void enemyLaser::Describe(Type<enemyLaser>& type) {
  type.Field("laserBullet", &enemyLaser::laserBullet).Required();
  type.Field("fakeLaserBullet", &enemyLaser::fakeLaserBullet).Required();
  type.Field("isTargetPlayer", &enemyLaser::isTargetPlayer);
  type.Field("isGlobalTimer", &enemyLaser::isGlobalTimer);
  type.Field("laserStartTime", &enemyLaser::laserStartTime);
  type.Field("laserRepeat", &enemyLaser::laserRepeat);
  type.Field("laserActiveTimer", &enemyLaser::laserActiveTimer);
  type.Field("laserDamage", &enemyLaser::laserDamage);
}

void enemyLaser::Start() {
  timerEvent = WaveTime(laserStartTime);
  destroyTimerEvent = timerEvent + kTelegraphSeconds + laserActiveTimer;
  if (!isGlobalTimer) AwaitWave();
}

void enemyLaser::AwaitWave() {
  if (!SpawnFinished()) return Invoke(&enemyLaser::AwaitWave, 0);
  Invoke(&enemyLaser::startFakeLaser, laserStartTime);
}

void enemyLaser::Update() {
  AimBeams();
  if (!isGlobalTimer) return;
  if (Time::unscaled_now() >= destroyTimerEvent) {
    destroylaser();
    destroyTimerEvent = kNever;
  }
  if (Time::unscaled_now() >= timerEvent) {
    // The order matters: destroylaser works out the end from timerEvent while that still names
    // this cycle, and run second it would remove the new telegraph and cancel its startlaser. With
    // the defaults, a telegraph at 0.5 gives an end at 0.5 + 2 + 1 = 3.5.
    destroylaser();
    startFakeLaser();
  }
}

void enemyLaser::startFakeLaser() {
  if (Player::instance) playerPos = Player::instance->object().position();
  Destroy(cloneBullet_fake);
  cloneBullet_fake = Attach(fakeLaserBullet);
  AimBeams();
  Invoke(&enemyLaser::startlaser, kTelegraphSeconds);
  // On the wave clock cnt starts at 1, so the defaults give telegraphs at 0.5, 0.5 + 12.1 = 12.6
  // and 24.7. Off it, laserRepeat counts from the end of the beam.
  timerEvent = WaveTime(laserStartTime + (laserRepeat + kTelegraphSeconds + kGunTickSeconds) * cnt++);
}

void enemyLaser::startlaser() {
  Destroy(cloneBullet_fake);
  ellapsedTime = Time::unscaled_now();
  if (!isGlobalTimer) InvokeRepeating(&enemyLaser::declaser, 0, kGunTickSeconds);
  Pool::Return(cloneBullet);
  cloneBullet = Attach(laserBullet);
  BulletEnemy& beam = *cloneBullet->GetComponent<BulletEnemy>();
  beam.speed = 0;
  beam.damage = laserDamage;
  AimBeams();
}

void enemyLaser::declaser() {
  if (Time::unscaled_now() - ellapsedTime >= laserActiveTimer) destroylaser();
}

void enemyLaser::destroylaser() {
  CancelInvoke(&enemyLaser::declaser);
  Destroy(cloneBullet);
  if (isGlobalTimer) {
    Destroy(cloneBullet_fake);
    // A startlaser still pending would raise a beam after its cycle had ended.
    CancelInvoke(&enemyLaser::startlaser);
  } else {
    Invoke(&enemyLaser::startFakeLaser, laserRepeat);
  }
  destroyTimerEvent = timerEvent + kTelegraphSeconds + laserActiveTimer;
}

Ref<SceneObject> enemyLaser::Attach(Ref<SceneObject> beam) {
  return Instantiate(beam, {.parent = object(), .position = object().position(), .rotation = 0});
}

void enemyLaser::AimBeams() {
  const Vec3 here = object().position();
  // The telegraph too, or a swaying enemy would fire beside what it announced.
  for (const Ref<SceneObject> beam : {cloneBullet_fake, cloneBullet}) {
    // A ship straight below is at -90, which gives rotation 0 for art that points down.
    if (beam && isTargetPlayer) beam->SetRotation(AngleOf(playerPos - here) + 90);
  }
  if (const Ref<BulletEnemy> beam = cloneBullet ? cloneBullet->GetComponent<BulletEnemy>() : nullptr) {
    beam->startPosition = here;
    beam->targetPosition =
        isTargetPlayer && Player::instance ? Player::instance->object().position() : here + kStraightDown;
  }
}

}  // namespace voidlark
