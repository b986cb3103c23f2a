/*
 * Drops bombs from an enemy on one of two clocks, and handles what a bomb meets. With
 * `isGlobalTimer`, `Update` waits for `timerEvent` and `startBomb` moves that mark on. Without it,
 * `AwaitWave` holds off until the spawning is over, and then `startBomb` and `decBomb` schedule
 * each other. The two trigger classes set a bomb off near the player and deal its damage.
 */
#include "enemies/guns/enemy_bomb.h"

#include "enemies/guns/wave_clock.h"
#include "enemies/ship_hit.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/cheats.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr float kBombBottom = -10;

}  // namespace

void enemyBomb::Describe(Type<enemyBomb>& type) {
  type.Field("bombBullet", &enemyBomb::bombBullet).Required();
  type.Field("bulletSpeed", &enemyBomb::bulletSpeed);
  type.Field("isGlobalTimer", &enemyBomb::isGlobalTimer);
  type.Field("bombStartTime", &enemyBomb::bombStartTime);
  type.Field("bombRepeat", &enemyBomb::bombRepeat);
  type.Field("bombTimer", &enemyBomb::bombTimer);
  type.Field("isDestroy", &enemyBomb::isDestroy);
  type.Field("destroyTime", &enemyBomb::destroyTime);
}

void enemyBomb::Start() {
  timerEvent = WaveTime(bombStartTime);
  if (isGlobalTimer) {
    Expire();
  } else {
    AwaitWave();
  }
}

// A bomb planted while its wave still comes in swells and waits; its time runs only once it may fall.
void enemyBomb::AwaitWave() {
  // Asks again through the scheduler instead of looping in place.
  if (!SpawnFinished()) return Invoke(&enemyBomb::AwaitWave, 0);
  Invoke(&enemyBomb::startBomb, bombStartTime);
  Expire();
}

void enemyBomb::Expire() {
  if (isDestroy) Destroy(object(), destroyTime);
}

void enemyBomb::Update() {
  if (isGlobalTimer && Time::unscaled_now() >= timerEvent) startBomb();
}

void enemyBomb::startBomb() {
  ellapsedTime = Time::unscaled_now();
  // On this clock a `bombRepeat` of 0 means a single bomb.
  if (!isGlobalTimer && bombRepeat > 0) InvokeRepeating(&enemyBomb::decBomb, 0, kGunTickSeconds);
  // Marks are reckoned from the start time, so late frames do not add up: start 2, repeat 1.5 and
  // a `cnt` of 3 give 6.5. This must come before the pause check, so that drops due in a pause are
  // passed over.
  timerEvent = WaveTime(bombStartTime + bombRepeat * cnt++);
  // The wave clock runs on through a pause, whose drops would pile up.
  if (Time::scale() == 0) return;
  const Vec3 here = object().position();
  BulletEnemy& bomb = *Instantiate(bombBullet, {.position = here, .rotation = 0})->GetComponent<BulletEnemy>();
  bomb.startPosition = here;
  // The same x as the start, so the bomb falls straight down.
  bomb.targetPosition = {here.x, kBombBottom, here.z};
  bomb.speed = bulletSpeed;
  bomb.AlignToDirection();
}

void enemyBomb::decBomb() {
  if (Time::unscaled_now() - ellapsedTime < bombTimer) return;
  // Without this, each further tick would schedule another bomb. The gap between bombs is about
  // `bombTimer` plus `bombRepeat`: 1 and 2 give 3 seconds.
  CancelInvoke(&enemyBomb::decBomb);
  Invoke(&enemyBomb::startBomb, bombRepeat);
}

void playerDetector::Describe(Type<playerDetector>& type) {
  // The content's name for the field differs from the member's; content is matched by this string.
  type.Field("BulletEnemy", &playerDetector::bomb).Required();
}

void playerDetector::OnTriggerEnter(Collider& other) {
  if (bomb && other.object().HasTag("Player")) bomb->Boom();
}

void enemyBombDamage::Describe(Type<enemyBombDamage>& type) {
  type.Field("EF_PlayerDie", &enemyBombDamage::EF_PlayerDie);
}

void enemyBombDamage::OnTriggerEnter(Collider& other) {
  // The bomb is not used up in these cases either.
  if (GodMode::GM || !LevelIsLive()) return;
  if (other.object().HasTag("Shield")) {
    FXSound::Play(&FXSound::PlayerDie1);
  } else if (IsExposedShip(other.object())) {
    StrikeShip(*other.GetComponent<Player>(), EF_PlayerDie);
  } else {
    // Anything else leaves the bomb in flight; only a shield or an exposed ship uses it up.
    return;
  }
  Pool::Return(object());
  VibrateIfWanted();
}

}  // namespace voidlark
