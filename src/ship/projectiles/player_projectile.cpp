/*
 * Deals a player shot's damage and sparks, hands shots back to the pool, hangs timed effects on
 * objects and swallows player shots in a blocking zone.
 */
#include "ship/projectiles/player_projectile.h"

#include "enemies/move_enemy.h"
#include "foundation/effects/lifetime.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"

namespace voidlark {

void PlayerProjectile::Describe(Type<PlayerProjectile>& type) { type.Field("hitEffect", &PlayerProjectile::hitEffect); }

void PlayerProjectile::Strike(MoveEnemy& enemy, float damage, float boss_damage, bool animate) {
  // One shower of sparks a frame already looks like all that a full broadside could raise.
  static int64_t sparked_in_frame = -1;
  // The static is shared by shots of every kind, so the first with an effect claims the frame. One
  // without an effect leaves it unclaimed.
  if (hitEffect && std::exchange(sparked_in_frame, Time::frame()) != Time::frame())
    ShowEffect(hitEffect, object().position(), object().rotation());
  enemy.Damage(enemy.object().HasTag("boss") ? boss_damage : damage, animate);
}

void PlayerProjectile::ReturnToPool() { Pool::Return(object()); }

Ref<SceneObject> AttachEffect(Ref<SceneObject> effect, SceneObject& bearer, float scale, float seconds) {
  const Ref<SceneObject> copy = Instantiate(effect, {.parent = bearer, .position = bearer.position(), .rotation = 0});
  copy->SetLocalScale(scale);
  copy->AddComponent<ObjectDestory>()->timer = seconds;
  // Activated last, so the scale and timer are already set.
  copy->SetActive(true);
  return copy;
}

void PlayerProjectileBlocker::OnTriggerEnter(Collider& other) {
  // Anything not on the player's shot layer passes through untouched.
  if (other.object().layer() != shots_) return;
  Pool::Return(other.object());
}

}  // namespace voidlark
