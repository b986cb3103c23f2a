/*
 * Fires cluster bombs whose charge is put together anew for each shot. FullCharge gathers it from
 * the ship data and the drone's fields, Drone7 and Drone10 choose the aim and adjust the charge,
 * and Launch takes a bomb from the pool and hands it both. SetUpgrade has to run before the first
 * shot, as it works out the explosion radius.
 */
#include "ship/drones/bomb_drones.h"

#include "platform/core/random.h"
#include "platform/scene/pool.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

constexpr Vec2 kFarAbove{0, 45};
// Only places the aim point; how far a bomb may go is set by bombMaxDistance.
constexpr float kAimDistance = 10.5f;

}  // namespace

void BombDrone::Describe(Type<BombDrone>& type) {
  type.Extends<ReloadingDrone>();
  type.Field("bulletPrefab", &BombDrone::bulletPrefab).Required();
  type.Field("caster", &BombDrone::caster).Required();
  type.Field("maxBombDistance", &BombDrone::maxBombDistance);
  type.Field("BossDamageMultiplier", &BombDrone::BossDamageMultiplier);
  type.Field("ExplosionDamage", &BombDrone::ExplosionDamage);
  type.Field("ExplosionDamageIncreaseByLevel", &BombDrone::ExplosionDamageIncreaseByLevel);
  type.Field("defaultExplosionRadius", &BombDrone::defaultExplosionRadius);
  type.Field("powerExplosionRadiusIncrease", &BombDrone::powerExplosionRadiusIncrease);
  type.Field("ExplosionBulletSpeed", &BombDrone::ExplosionBulletSpeed);
  type.Field("ExplosionBulletCount", &BombDrone::ExplosionBulletCount);
  type.Field("BulletAngle", &BombDrone::BulletAngle);
  type.Field("bulletCastingSpace", &BombDrone::bulletCastingSpace);
}

void BombDrone::SetUpgrade(int step) {
  ReloadingDrone::SetUpgrade(step);
  ExplosionDamage += ExplosionDamageIncreaseByLevel * step;
  explosionRadius = defaultExplosionRadius + powerExplosionRadiusIncrease * step;
}

// `boss_factor` applies to the bullets alone; the bomb's own boss damage uses BossDamageMultiplier
// whoever calls. With an ExplosionDamage of 10 and a factor of 1.5, bullets get 15 against a boss.
// The explosion radius becomes the distance limit of the bullets.
ClusterBomb::Charge BombDrone::FullCharge(float boss_factor) const {
  return {.damage = ExplosionDamage,
          .bulletbossdamage = ExplosionDamage * boss_factor,
          .bombdamage = Data().sumDamage,
          .bombbossdamage = Data().sumDamage * BossDamageMultiplier,
          .bombSpeed = Data().sumSpeed,
          .bulletSpeed = ExplosionBulletSpeed,
          .bombMaxDistance = maxBombDistance,
          .bulletMaxDistance = explosionRadius,
          .bulletCount = ExplosionBulletCount,
          .bulletAngularRange = BulletAngle,
          .bulletTurnRate = 0,
          .bulletCastingSpace = bulletCastingSpace};
}

void BombDrone::Launch(Vec2 aim, const ClusterBomb::Charge& charge) {
  // A pooled bomb may have flown before, so Initialize has to follow each spawn to give it this
  // shot's values.
  Pool::Spawn(bulletPrefab, {.position = caster->position()})->Initialize(aim, charge);
}

void Drone7::Shoot() { Launch(Vec2(caster->position()) + kFarAbove, FullCharge(BossDamageMultiplier)); }

void Drone10::Describe(Type<Drone10>& type) {
  type.Extends<BombDrone>();
  type.Field("RandomAngleSwitch", &Drone10::RandomAngleSwitch);
  type.Field("angle", &Drone10::angle);
  type.Field("minBombDistance", &Drone10::minBombDistance);
  type.Field("ExplosionBossDamage", &Drone10::ExplosionBossDamage);
}

void Drone10::Shoot() {
  // A copy for this shot, so the changes below leave the drone's fields alone.
  ClusterBomb::Charge charge = FullCharge(ExplosionBossDamage);
  if (RandomAngleSwitch) {
    // Has to come before the launch below, which takes its direction from the caster's up().
    caster->SetLocalRotation(Random::Range(-angle, angle));
    // These two lines undo both boss factors, so ExplosionBossDamage counts only with the switch
    // off.
    charge.bulletbossdamage = charge.damage;
    charge.bombbossdamage = charge.bombdamage;
    charge.collide = false;
  }
  // Replaces the fixed distance from FullCharge, so that each bomb draws its own.
  charge.bombMaxDistance = Random::Range(minBombDistance, maxBombDistance);
  Launch(Vec2(caster->position()) + caster->up() * kAimDistance, charge);
}

}  // namespace voidlark
