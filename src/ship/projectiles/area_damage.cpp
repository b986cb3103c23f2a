/*
 * Sets off a blast that ends its bullet and damages the enemies inside a circle. Initialize
 * supplies the damage and radius, which must both be positive by the time Explode runs. Explode is
 * called directly, or by Fuse once the bullet has travelled far enough.
 */
#include "ship/projectiles/area_damage.h"

#include "enemies/move_enemy.h"
#include "platform/physics/queries.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {

void AreaDamage::Describe(Type<AreaDamage>& type) {
  type.Field("affectedLayers", &AreaDamage::affectedLayers).Required();
  type.Field("spawnOnDestroy", &AreaDamage::spawnOnDestroy);
  type.Field("damage", &AreaDamage::damage);
  type.Field("radius", &AreaDamage::radius);
}

void AreaDamage::Initialize(float blast_damage, float blast_radius) {
  damage = blast_damage;
  radius = blast_radius;
}

void AreaDamage::Initialize(float blast_damage, float blast_radius, float self_destruct_distance) {
  Initialize(blast_damage, blast_radius);
  ExplodeOverDistance(self_destruct_distance);
}

void AreaDamage::Explode() {
  // Makes a second call harmless, for instance when the fuse runs out on a bullet that has already
  // gone off.
  if (!object().active_in_hierarchy()) return;
  const Vec3 center = object().position();
  // Out of play at once: it must not go off again on a second enemy in the same step.
  object().SetActive(false);
  Destroy(object());
  ShowEffect(spawnOnDestroy, center);
  if (damage <= 0 || radius <= 0) return Log::Error("AreaDamage was not initialized correctly!");

  for (const Ref<Collider>& caught : OverlapCircle(center, radius, affectedLayers)) {
    if (!caught) continue;
    // The search climbs through the parents, so a collider on an enemy's child object counts as a
    // hit on that enemy.
    if (const Ref<MoveEnemy> enemy = caught->object().GetComponentInParent<MoveEnemy>()) enemy->Damage(damage, true);
  }
}

Routine AreaDamage::Fuse(float distance) {
  // Distance is taken in a straight line from here, not along the path flown.
  const Vec3 start = object().position();
  while (glm::distance(start, object().position()) < distance) co_await NextFrame();
  co_await NextFrame();
  Explode();
}

}  // namespace voidlark
