#include "enemies/shots/enemy_projectile.h"

#include "enemies/ship_hit.h"
#include "platform/patterns/pattern_bullet.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/bullet_behavior.h"

namespace voidlark {
namespace {

constexpr float kReflectedReach = 10.5f;

}  // namespace

void EnemyProjectile::Reflect(float damage, Vec3 plane, Layer layer, float speedMultiplier) {
  // A pattern bullet would carry it on along the old course.
  if (object().parent() && object().parent()->GetComponent<PatternBullet>()) object().SetParent(nullptr);
  const Vec3 position = object().position();
  const Ref<BulletBehavior> bullet = object().AddComponent<BulletBehavior>();
  bullet->startPosition = position;
  bullet->targetPosition = position + Normalized(glm::reflect(Movement, plane)) * kReflectedReach;
  bullet->damage = damage;
  bullet->speed = Speed() * speedMultiplier;

  AlignToDirection(glm::reflect(Vec3(object().up(), 0), plane));
  object().SetLayer(layer);
  Pool::Disown(object());
  // At once: the contact that turned it must not also reach it as an enemy's shot.
  DestroyImmediate(this);
}

void EnemyProjectile::Spend() {
  Pool::Return(object());
  VibrateIfWanted();
}

}  // namespace voidlark
