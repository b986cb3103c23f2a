/*
 * Sets up a blast once in Start and widens its collider frame by frame. SetData must come before
 * Start, which reads the values a single time.
 */
#include "ship/projectiles/bomb_bullet.h"

#include "platform/physics/collider.h"
#include "ship/player.h"
#include "ship/projectiles/bullet_behavior.h"

namespace voidlark {

void bombBullet::Describe(Type<bombBullet>& type) {
  type.Field("damage", &bombBullet::damage);
  type.Field("radius", &bombBullet::radius);
}

void bombBullet::Start() {
  for (const Ref<BulletBehavior>& bullet : object().GetComponentsInChildren<BulletBehavior>()) bullet->damage = damage;
  object().SetLocalScale(radius);
  Destroy(object(), 1);
}

void colliderAnimation::Describe(Type<colliderAnimation>& type) {
  type.Field("radius", &colliderAnimation::radius);
  type.Field("collider", &colliderAnimation::collider).Required();
}

void colliderAnimation::OnEnable() {
  // Begins again from nothing, so the circle grows anew each time it is enabled.
  animatedRadius = 0;
  if (Player::instance) Player::instance->SetTouchable(false);
}

void colliderAnimation::OnDisable() {
  if (Player::instance) Player::instance->SetTouchable(true);
}

void colliderAnimation::LateUpdate() {
  constexpr float kGrowthPerFrame = 0.2f;
  // The step is per frame, not per second. For a radius of 0.5 it goes 0.2, 0.4, 0.6 and then
  // settles at 0.5.
  animatedRadius = animatedRadius < radius ? animatedRadius + kGrowthPerFrame : radius;
  collider->radius = animatedRadius;
}

}  // namespace voidlark
