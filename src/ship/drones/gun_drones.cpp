/*
 * Fires main bullets from drones whose clock calls Shoot. Most set their damage and muzzles in
 * SetUpgrade when a level is applied, and Shoot then only reads them. FireStraight is the shared
 * path for bullets that fly in a line; the blade thrower spawns its own projectile, because a
 * curve needs a pivot instead of an end point. Bullets come from a pool, so each shot has to set
 * the damage anew.
 */
#include "ship/drones/gun_drones.h"

#include "platform/core/random.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/boomerang.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

constexpr float kAimDistance = 10.5f;

}  // namespace

void GunDrone::Describe(Type<GunDrone>& type) {
  type.Extends<ReloadingDrone>();
  type.Field("bulletPrefab", &GunDrone::bulletPrefab).Required();
}

// The direction must have length 1, as it is multiplied by kAimDistance to find the end point: a
// muzzle at (1, 2) firing up aims at (1, 12.5). The bullet's own bossDamage is handed back to it,
// so that a drone's level raises only the ordinary damage.
void GunDrone::FireStraight(const SceneObject& muzzle, Vec2 direction) {
  const Vec3 start = muzzle.position();
  BulletBehavior& bullet = *Pool::Spawn(bulletPrefab, {.position = start})->GetComponent<BulletBehavior>();
  bullet.Initialize(start, start + Vec3(direction * kAimDistance, 0), damage, bullet.bossDamage, Data().sumSpeed);
  bullet.AlignToDirection(direction);
}

void Drone1::Describe(Type<Drone1>& type) {
  type.Extends<GunDrone>();
  type.Field("PowerBulletDamageIncrease", &Drone1::PowerBulletDamageIncrease);
  type.Field("caster", &Drone1::caster).Required();
}

void Drone1::Shoot() {
  // Worked out afresh from the record at each shot, so the bonus does not pile up.
  damage = Data().sumDamage + PowerBulletDamageIncrease;
  FireStraight(*caster, {0, 1});
}

void Drone2::Describe(Type<Drone2>& type) {
  type.Extends<GunDrone>();
  type.Field("BulletDamageIncrease", &Drone2::BulletDamageIncrease);
  type.Field("caster0", &Drone2::caster0).Required();
  type.Field("caster1", &Drone2::caster1).Required();
}

void Drone2::SetUpgrade(int step) {
  GunDrone::SetUpgrade(step);
  damage = DamageAt(step, BulletDamageIncrease);
}

void Drone2::Shoot() {
  // One barrel fires per beat, so each barrel waits two reload times between its own shots.
  const SceneObject& muzzle = second_is_next_ ? *caster1 : *caster0;
  FireStraight(muzzle, muzzle.up());
  second_is_next_ = !second_is_next_;
}

void Drone6::Describe(Type<Drone6>& type) {
  type.Extends<GunDrone>();
  type.Field("casters", &Drone6::casters);
  type.Field("defaultCasters", &Drone6::defaultCasters);
  type.Field("defaultAngle", &Drone6::defaultAngle);
  type.Field("powerAngleIncrease", &Drone6::powerAngleIncrease);
  type.Field("powerDamageIncrease", &Drone6::powerDamageIncrease);
}

void Drone6::SetUpgrade(int step) {
  GunDrone::SetUpgrade(step);
  damage = DamageAt(step, powerDamageIncrease);
  // The list of muzzles caps the growth: with 3 by default and 5 in the list, step 1 uses 4 and
  // step 2 and above use 5.
  activeCasters = std::min<int>(defaultCasters + step, std::ssize(casters));
  // A lone muzzle gets no spread and points straight up. Otherwise the active muzzles are spaced
  // evenly from spread to -spread: with the default values, step 0 gives 5, 0 and -5 degrees, and
  // step 1, if there is a fourth muzzle, gives 10, 3.3, -3.3 and -10.
  const float spread = activeCasters > 1 ? defaultAngle + powerAngleIncrease * step : 0;
  for (int i = 0; i < std::ssize(casters); ++i) {
    casters[i]->SetActive(i < activeCasters);
    casters[i]->SetLocalRotation(Lerp(spread, -spread, InverseLerp(0, activeCasters - 1, i)));
  }
}

void Drone6::Shoot() {
  for (int i = 0; i < activeCasters; ++i) FireStraight(*casters[i], casters[i]->up());
}

void Drone8::Describe(Type<Drone8>& type) {
  type.Extends<GunDrone>();
  type.Field("ShurikenSpeed", &Drone8::ShurikenSpeed);
  type.Field("ShurikenTurnRate", &Drone8::ShurikenTurnRate);
  type.Field("minAngle", &Drone8::minAngle);
  type.Field("maxAngle", &Drone8::maxAngle);
  type.Field("pivotDistance", &Drone8::pivotDistance);
  type.Field("powerDamageIncrease", &Drone8::powerDamageIncrease);
  type.Field("caster", &Drone8::caster).Required();
}

void Drone8::SetUpgrade(int step) {
  GunDrone::SetUpgrade(step);
  damage = DamageAt(step, powerDamageIncrease);
}

void Drone8::Shoot() {
  // Turning right is a negative rotation. The muzzle must be turned before the pivot is worked
  // out, since that reads its up direction.
  caster->SetLocalRotation(-Random::Range(minAngle, maxAngle));
  const Ref<SceneObject> blade = Pool::Spawn(bulletPrefab, {.position = caster->position()});
  blade->GetComponent<BulletBehavior>()->damage = damage;
  // At 30 degrees and a distance of 3, the pivot lies 1.5 to the right of the muzzle and 2.6 above
  // it.
  const Vec2 pivot = Vec2(caster->position()) + caster->up() * pivotDistance;
  blade->GetComponent<Boomerang>()->TravelCurve(object(), pivot, ShurikenSpeed, ShurikenTurnRate, 1);
}

}  // namespace voidlark
