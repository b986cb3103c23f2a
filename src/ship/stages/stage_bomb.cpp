/*
 * Sizes a bomb's trigger circle and sets off its blast, after a delay or at an enemy's touch, then
 * hands the object back to the pool a second later.
 */
#include "ship/stages/stage_bomb.h"

#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {

void StageBomb::Describe(Type<StageBomb>& type) {
  type.Field("explosionPrefab", &StageBomb::explosionPrefab);
  type.Field("bombRadius", &StageBomb::bombRadius);
  type.Field("delayExploding", &StageBomb::delayExploding);
}

void StageBomb::Start() {
  const Ref<CircleCollider> collider = GetComponent<CircleCollider>();
  collider->radius = bombRadius;
  if (delayExploding == -1) return;
  // Off until the timed blast turns it back on, so an enemy that passes earlier does not set the
  // bomb off.
  collider->SetEnabled(false);
  Invoke(&StageBomb::Explosion, delayExploding);
}

void StageBomb::ActiveCollider() { GetComponent<CircleCollider>()->SetEnabled(true); }

void StageBomb::Explosion() {
  if (!explosionPrefab) return;
  ActiveCollider();
  AttachEffect(explosionPrefab, object(), bombRadius, 1.3f);
  Invoke(&StageBomb::Recycle, 1);
}

void StageBomb::Recycle() { Pool::Return(object()); }

void StageBomb::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so only an enemy uses up the flag.
  if (other.object().HasTag("enemy") && !std::exchange(isExploded, true)) Explosion();
}

}  // namespace voidlark
