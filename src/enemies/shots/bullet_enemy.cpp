/*
 * Flies a pooled bullet in a straight line between two points and settles what it touches.
 * OnEnable resets the flight, the shooter sets the points and speed, and FixedUpdate then works
 * out the position from the time since the start. The bullet goes back to the pool on arrival,
 * outside the bounds, after a hit or through Boom. With dontMove set it does not move itself, but
 * still strikes.
 */
#include "enemies/shots/bullet_enemy.h"

#include "enemies/ship_hit.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "ship/projectiles/bomb_bullet.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {
namespace {

/// Beyond these it can no longer matter.
constexpr float kLowestY = -10;
constexpr float kWidestX = 6.8f;

bool GameOver() { return GameManagerBehavior::Instance && GameManagerBehavior::Instance->gameOver; }

}  // namespace

void BulletEnemy::Describe(Type<BulletEnemy>& type) {
  type.Field("dontMove", &BulletEnemy::dontMove);
  type.Field("speed", &BulletEnemy::speed);
  type.Field("startPosition", &BulletEnemy::startPosition);
  type.Field("targetPosition", &BulletEnemy::targetPosition);
  type.Field("EF_PlayerDie", &BulletEnemy::EF_PlayerDie);
  type.Field("Prefab_BulletDestroy", &BulletEnemy::Prefab_BulletDestroy);
  type.Field("bombObject", &BulletEnemy::bombObject);
  type.Field("bombRadius", &BulletEnemy::bombRadius);
  type.Method("Boom", &BulletEnemy::Boom);
  type.Method("PlayParticle", &BulletEnemy::PlayParticle);
  type.Method("destroyFx", &BulletEnemy::destroyFx);
}

Ref<BulletEnemy> BulletEnemy::Fire(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float speed) {
  // The prefab must carry a BulletEnemy, since the result is used without a check.
  const Ref<BulletEnemy> bullet = Pool::Spawn(prefab, {.position = from})->GetComponent<BulletEnemy>();
  bullet->startPosition = from;
  bullet->targetPosition = to;
  bullet->speed = speed;
  return bullet;
}

void BulletEnemy::AlignToDirection() { AlignToDirection(startPosition, targetPosition); }

void BulletEnemy::OnEnable() {
  Projectile::OnEnable();
  // A pooled bullet still holds the distance and start time of its last flight.
  in_flight_ = false;
  startTime = Time::now();
}

void BulletEnemy::FixedUpdate() {
  if (GameStateIs(GameState::HomeScene, GameState::Garage, GameState::BossMenu)) return;
  // After a continue it flies on from where the player saw it stop.
  if (IsFrozen || GameOver()) {
    // Moving the start along keeps the elapsed time fixed: begun at 10 and stopped from 12 to 15,
    // it has a start of 13 and still 2 seconds flown.
    startTime += Time::delta();
    return;
  }
  if (dontMove) return;
  // Measured once, in the first moving step, because Fire sets the points only after Spawn. Later
  // changes to them do not alter the distance.
  if (!std::exchange(in_flight_, true)) distance = glm::distance(startPosition, targetPosition);

  const float flown = (Time::now() - startTime) * speed;
  // At speed 5 over a distance of 10, half a second gives 2.5, a quarter of the way. Equal points
  // count as arrived, which also keeps the division below from meeting zero.
  const bool arrived = flown >= distance || distance == 0;
  const Vec3 position = arrived ? targetPosition : Lerp(startPosition, targetPosition, flown / distance);
  object().SetPosition(position);
  if (arrived || position.y < kLowestY || std::abs(position.x) > kWidestX) Pool::Return(object());
}

void BulletEnemy::OnTriggerEnter(Collider& other) {
  // God mode comes before the shield test, so the bullet then passes through shields too.
  if (GodMode::GM || !LevelIsLive()) return;
  const SceneObject& toucher = other.object();
  if (toucher.HasTag("Shield")) {
    FXSound::Play(&FXSound::PlayerDie1);
    return Spend();
  }
  if (!IsExposedShip(toucher)) return;

  Log::Info("PLAYER TAG: {}gameObject: {}speed: {}Player:{}  start pos: {}", toucher.name(), object().name(), speed,
            toucher.position().y, startPosition.y);
  StrikeShip(*other.GetComponent<Player>(), EF_PlayerDie);
  Log::Info("Bullet recycle external!");
  Spend();
}

void BulletEnemy::Boom() {
  if (GameOver()) return;
  if (bombObject) {
    const Ref<SceneObject> blast = Instantiate(bombObject, {.position = object().position(), .rotation = 0});
    if (const Ref<bombBullet> bomb = blast->GetComponent<bombBullet>()) {
      // Set before the component is enabled, so that it has this radius when it begins to work.
      bomb->radius = bombRadius;
      bomb->SetEnabled(true);
    }
  }
  Pool::Return(object());
}

void BulletEnemy::PlayParticle() {
  // Shown at the end of the flight path, wherever the bullet is now.
  const Ref<SceneObject> effect = ShowEffect(Prefab_BulletDestroy, targetPosition);
  const Ref<Particles> particles = effect ? effect->GetComponent<Particles>() : nullptr;
  if (particles && particles->stopped()) Pool::Return(effect);
}

void BulletEnemy::destroyFx() {
  // A copy of its own, so that no shrunken explosion ends up in the pool.
  if (const Ref<SceneObject> puff = ShowEffect(EF_PlayerDie, object().position()); puff && puff->child_count() > 0) {
    Pool::Disown(*puff);
    for (const Ref<SceneObject> layer : puff->child(0)->children()) layer->SetLocalScale(0.3f);
  }
  // Back onto its carrier. Without one, that would be the middle of the screen.
  if (object().parent()) {
    object().SetLocalPosition(Vec3(0));
    object().SetLocalRotation(0);
  }
  if (const Ref<Sprite> sprite = GetComponent<Sprite>()) sprite->SetEnabled(true);
  // Picture and collider are switched on separately, as either may be absent.
  if (const Ref<CircleCollider> circle = GetComponent<CircleCollider>()) circle->SetEnabled(true);
}

}  // namespace voidlark
