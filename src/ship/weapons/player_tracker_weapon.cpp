/*
 * Picks one target for a whole volley and sends each projectile of it after that target. Aim runs
 * first and leaves its find in target_, which Launch then hands to the shot of each muzzle; when
 * Aim finds nothing, no Launch follows.
 */
#include "ship/weapons/player_tracker_weapon.h"

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/seeking_bullets.h"

namespace voidlark {

void PlayerTrackerWeapon::Describe(Type<PlayerTrackerWeapon>& type) {
  type.Extends<ProjectileWeapon>();
  type.Field("bulletPrefab", &PlayerTrackerWeapon::bulletPrefab).Required();
  type.Field("OnlyBulletTargets", &PlayerTrackerWeapon::OnlyBulletTargets);
  type.Field("defaultTarget", &PlayerTrackerWeapon::defaultTarget);
  type.Field("sensor", &PlayerTrackerWeapon::sensor).Required();
  type.Field("turnAngle", &PlayerTrackerWeapon::turnAngle);
  type.Field("bulletLife", &PlayerTrackerWeapon::bulletLife);
  type.Field("levels", &PlayerTrackerWeapon::levels);
}

bool PlayerTrackerWeapon::Aim() {
  if (OnlyBulletTargets) {
    const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance;
    target_ = house ? house->GetClosestEnemyBullet(sensor->position()) : nullptr;
  } else {
    const Ref<MoveEnemy> enemy = MoveEnemy::GetClosestEnemy(sensor->position());
    target_ = enemy ? enemy->object() : defaultTarget;
  }
  // Without a target the reload is still spent, so the next search comes a reloadTime later, not
  // on the next frame.
  return static_cast<bool>(target_);
}

Ref<SceneObject> PlayerTrackerWeapon::ShotTemplate() const { return bulletPrefab->object(); }

Ref<Projectile> PlayerTrackerWeapon::Launch(const Caster&, Vec3 start) {
  const Ref<TargetBullet> bullet = Pool::Spawn(bulletPrefab, {.position = start});
  // The level's factors are already in the speed and the damages through ApplyLevel; turnAngle and
  // bulletLife are the same at all levels.
  bullet->Initialize(bulletSpeed, turnAngle, target_);
  bullet->lifeTimeLeft = bulletLife;
  bullet->damage = bulletDamage;
  bullet->bossDamage = bulletBossDamage;
  return bullet;
}

}  // namespace voidlark
