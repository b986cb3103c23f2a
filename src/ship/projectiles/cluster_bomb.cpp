/*
 * Flies a bomb along the velocity set by Initialize and bursts it into a fan of homing fragments.
 * Update bursts it when its straight-line distance from startPosition exceeds bombMaxDistance, and
 * touching an enemy can do so sooner. charge_ drives both the flight and the burst. The bomb must
 * be in place before Initialize, which takes its current position as the start of the range.
 */
#include "ship/projectiles/cluster_bomb.h"

#include "enemies/move_enemy.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/seeking_bullets.h"

namespace voidlark {

void ClusterBomb::Describe(Type<ClusterBomb>& type) {
  type.Extends<PlayerProjectile>();
  type.Field("clusterBulletPrefab", &ClusterBomb::clusterBulletPrefab).Required();
  type.Field("explosionEffect", &ClusterBomb::explosionEffect);
  type.Field("DamageByImpact", &ClusterBomb::DamageByImpact);
  type.Field("CreateExplosion", &ClusterBomb::CreateExplosion);
  type.Field("bulletAlignment", &ClusterBomb::bulletAlignment);
}

void ClusterBomb::Initialize(Vec2 direction, const Charge& charge) {
  charge_ = charge;
  moveDirection = Normalized(direction) * charge.bombSpeed;
  startPosition = object().position();
}

void ClusterBomb::OnEnable() {
  PlayerProjectile::OnEnable();
  startPosition = object().position();
}

void ClusterBomb::Update() {
  object().Translate(moveDirection * Time::delta());
  if (glm::distance(startPosition, object().position()) > charge_.bombMaxDistance) Explode();
}

void ClusterBomb::OnTriggerEnter(Collider& other) {
  const Ref<MoveEnemy> enemy = other.GetComponent<MoveEnemy>();
  // With collide off the bomb ignores enemies and bursts only at the end of its range, unless
  // Explode is called from elsewhere.
  if (!charge_.collide || !enemy) return;
  if (DamageByImpact) ImpactDamage(*enemy);
  if (CreateExplosion) Explode();
}

void ClusterBomb::ImpactDamage(MoveEnemy& enemy) {
  Strike(enemy, charge_.bombdamage, charge_.bombbossdamage);
  ReturnToPool();
}

void ClusterBomb::Explode() {
  const Pose pose = object().pose();
  ShowEffect(explosionEffect, pose.position, pose.rotation);

  // Starts at one edge of the fan. With the default range of 180 and offset of 0 that is -90, and
  // five fragments then sit 45 degrees apart, at -90, -45, 0, 45 and 90.
  float angle = charge_.bulletAngleOffset - charge_.bulletAngularRange / 2;
  if (charge_.bulletCastingSpace == Space::Self) angle += pose.rotation;
  // Five fragments have four gaps between them. The max keeps a single fragment from dividing by
  // zero.
  const float gap = charge_.bulletAngularRange / std::max(charge_.bulletCount - 1, 1);
  for (int i = 0; i < charge_.bulletCount; ++i, angle += gap) {
    const Ref<HomingBullet> fragment = Pool::Spawn(clusterBulletPrefab, {.position = pose.position});
    fragment->InitializeWithMaxDistance(nullptr, charge_.bulletMaxDistance, charge_.bulletTurnRate, charge_.damage,
                                        charge_.bulletbossdamage, charge_.bulletSpeed);
    if (bulletAlignment != BulletAlignMethod::None) fragment->Align(angle);
  }
  ReturnToPool();
}

}  // namespace voidlark
