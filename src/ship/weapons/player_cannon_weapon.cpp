/*
 * Launches a bullet from the pool for the muzzle it is given: aim, damage and speed go in through
 * Initialize, then growth and the warhead's radius from the current level.
 */
#include "ship/weapons/player_cannon_weapon.h"

#include "platform/scene/pool.h"
#include "ship/projectiles/area_damage.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

void PlayerCannonWeapon::Level::Describe(Type<Level>& type) {
  type.Extends<ShotLevel>();
  type.Field("bulletRadiusMultiplier", &Level::bulletRadiusMultiplier);
  type.Field("shouldChangeSize", &Level::shouldChangeSize);
  type.Field("targetSize", &Level::targetSize);
  type.Field("growthInSeconds", &Level::growthInSeconds);
}

void PlayerCannonWeapon::Describe(Type<PlayerCannonWeapon>& type) {
  type.Extends<ProjectileWeapon>();
  type.Field("bulletPrefab", &PlayerCannonWeapon::bulletPrefab).Required();
  type.Field("levels", &PlayerCannonWeapon::levels);
}

Ref<SceneObject> PlayerCannonWeapon::ShotTemplate() const { return bulletPrefab->object(); }

Ref<Projectile> PlayerCannonWeapon::Launch(const Caster& caster, Vec3 start) {
  const Level& level = EntryForLevel(levels, CurrentLevel());
  const Ref<BulletBehavior> bullet = Pool::Spawn(bulletPrefab, {.position = start});
  // The bullet is given an end point, not a direction: a muzzle that points straight up aims
  // defaultShotDistance above start.
  bullet->Initialize(start, start + caster.Direction * defaultShotDistance, bulletDamage, bulletBossDamage,
                     bulletSpeed);
  // Written even when growth is off, since a bullet from the pool may still hold the values of an
  // earlier shot.
  bullet->canChangeSize = level.shouldChangeSize;
  bullet->targetSize = level.targetSize;
  bullet->growthInSeconds = level.growthInSeconds;
  // The warhead is optional, and gets the plain damage with no separate value for bosses.
  if (const Ref<AreaDamage> warhead = bullet->GetComponent<AreaDamage>())
    warhead->Initialize(bulletDamage, level.bulletRadiusMultiplier);
  return bullet;
}

}  // namespace voidlark
