/*
 * Launches a bomb from the pool for the muzzle it is given and hands it one packet with two sets
 * of numbers, for the bomb and for its bullets. The level scales the bomb's speed and damage and
 * sets the bullet count; the distances, angles and turn rate do not depend on it.
 */
#include "ship/weapons/player_cluster_weapon.h"

#include "platform/scene/pool.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

void PlayerClusterWeapon::Level::Describe(Type<Level>& type) {
  type.Extends<ShotLevel>();
  type.Field("bombSpeedMultiplier", &Level::bombSpeedMultiplier);
  type.Field("bulletCount", &Level::bulletCount);
  type.Field("bombDamageMultiplier", &Level::bombDamageMultiplier);
}

void PlayerClusterWeapon::Describe(Type<PlayerClusterWeapon>& type) {
  type.Extends<ProjectileWeapon>();
  type.Field("bombPrefab", &PlayerClusterWeapon::bombPrefab).Required();
  type.Field("bombCollide", &PlayerClusterWeapon::bombCollide);
  type.Field("bombMaxDistance", &PlayerClusterWeapon::bombMaxDistance);
  type.Field("bulletMaxDistance", &PlayerClusterWeapon::bulletMaxDistance);
  type.Field("bulletTurnRate", &PlayerClusterWeapon::bulletTurnRate);
  type.Field("bulletAngularRange", &PlayerClusterWeapon::bulletAngularRange);
  type.Field("bulletAngleOffset", &PlayerClusterWeapon::bulletAngleOffset);
  type.Field("bulletCastingSpace", &PlayerClusterWeapon::bulletCastingSpace);
  type.Field("BombBaseDamage", &PlayerClusterWeapon::BombBaseDamage);
  type.Field("levels", &PlayerClusterWeapon::levels);
}

Ref<SceneObject> PlayerClusterWeapon::ShotTemplate() const { return bombPrefab->object(); }

Ref<Projectile> PlayerClusterWeapon::Launch(const Caster& caster, Vec3 start) {
  // Read at each launch, so a new level counts from the next bomb on.
  const Level& level = EntryForLevel(levels, CurrentLevel());
  const Ref<ClusterBomb> bomb = Pool::Spawn(bombPrefab, {.position = start});
  // The bullets' values go in as they are, while the bomb's are multiplied: a BombBaseDamage of 10
  // and a multiplier of 1.5 give 15. The bomb's boss damage starts from virtualBossDamage instead,
  // so a change to BombBaseDamage does not move it. The initializers must keep the order in which
  // the struct declares its fields.
  bomb->Initialize(caster.Direction, {.damage = bulletDamage,
                                      .bulletbossdamage = bulletBossDamage,
                                      .bombdamage = BombBaseDamage * level.bombDamageMultiplier,
                                      .bombbossdamage = virtualBossDamage * level.bombDamageMultiplier,
                                      .bombSpeed = virtualBulletSpeed * level.bombSpeedMultiplier,
                                      .bulletSpeed = bulletSpeed,
                                      .bombMaxDistance = bombMaxDistance,
                                      .bulletMaxDistance = bulletMaxDistance,
                                      .bulletCount = level.bulletCount,
                                      .bulletAngularRange = bulletAngularRange,
                                      .bulletAngleOffset = bulletAngleOffset,
                                      .bulletTurnRate = bulletTurnRate,
                                      .collide = bombCollide,
                                      .bulletCastingSpace = bulletCastingSpace});
  return bomb;
}

}  // namespace voidlark
