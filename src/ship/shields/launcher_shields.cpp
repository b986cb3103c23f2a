/*
 * Drives the shields that fire on a timer. LauncherShield derives the reload time and shot speed
 * from the upgrade step, and its AfterUpdate plays the sound and calls the subclass's Shoot each
 * time the reload comes due. Shield5 sends a shock wave from a visible charge, and Shield6 throws
 * a bomb at a random angle. Both extend SetUpgrade and must call the base version, which sets the
 * reload and speed that they rely on.
 */
#include "ship/shields/launcher_shields.h"

#include "platform/core/random.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

// Shared by waves and bombs; upgrades change their speed but not this.
constexpr float kRange = 10;
/// A small charge is moved forward, clear of the hull.
constexpr Vec2 kSmallChargePlace{0, 0.3f};
constexpr Vec3 kWaveLead{0, 0.05f, 0};

}  // namespace

void LauncherShield::Describe(Type<LauncherShield>& type) {
  type.Extends<Shield>();
  type.Field("powerFireRateDecrease", &LauncherShield::powerFireRateDecrease);
  type.Field("powerBulletSpeedIncrease", &LauncherShield::powerBulletSpeedIncrease);
  type.Field("caster", &LauncherShield::caster).Required();
  type.Field("bulletSound", &LauncherShield::bulletSound);
}

void LauncherShield::SetUpgrade(int step) {
  Shield::SetUpgrade(step);
  // Setting both makes an upgrade start a full reload, so the shield does not fire at once.
  reload_.reloadTimeLeft = reload_.fireRate = FireRateAt(step, powerFireRateDecrease);
  bulletSpeed = Data().bulletSpeed + powerBulletSpeedIncrease * step;
}

void LauncherShield::AfterUpdate() {
  if (!reload_.Tick()) return;
  ShowEffect(bulletSound, object().position());
  Shoot();
}

void Shield5::Describe(Type<Shield5>& type) {
  type.Extends<LauncherShield>();
  type.Field("bulletPrefab", &Shield5::bulletPrefab).Required();
  type.Field("pfxDefaultScale", &Shield5::pfxDefaultScale);
  type.Field("increaseScale", &Shield5::increaseScale);
  type.Field("shieldFx", &Shield5::shieldFx).Required();
}

void Shield5::SetUpgrade(int step) {
  LauncherShield::SetUpgrade(step);
  const float scale = pfxDefaultScale + increaseScale * step;
  shieldFx->SetLocalScale(scale);
  // With a pfxDefaultScale of 0.7 and an increaseScale of 0.1, step 1 gives 0.8 and the charge is
  // moved.
  if (scale < 1) shieldFx->SetLocalPosition(kSmallChargePlace);
  shieldFx->SetActive(true);
}

void Shield5::AfterUpdate() {
  // The charge reappears for the second half of the reload: with a fireRate of 4, once 2 seconds
  // are left. This comes before the base update so that Shoot, which hides it, has the last word
  // in the frame.
  if (reload_.reloadTimeLeft <= reload_.fireRate / 2) shieldFx->SetActive(true);
  LauncherShield::AfterUpdate();
}

void Shield5::Shoot() {
  const Ref<ShieldShockWave> wave = Pool::Spawn(bulletPrefab, {.position = shieldFx->position() + kWaveLead});
  wave->InitializeBase(caster->rotation(), bulletSpeed, kRange);
  // The wave takes the charge's size as well as its place, so it seems to be the charge that flies
  // off.
  wave->object().SetLocalScale(shieldFx->local_scale());
  shieldFx->SetActive(false);
}

void Shield6::Describe(Type<Shield6>& type) {
  type.Extends<LauncherShield>();
  type.Field("bulletPrefab", &Shield6::bulletPrefab).Required();
  type.Field("angle", &Shield6::angle);
  type.Field("bombColliderRadius", &Shield6::bombColliderRadius);
  type.Field("bombColliderRadiusIncrease", &Shield6::bombColliderRadiusIncrease);
  type.Field("bombColliderLifeTime", &Shield6::bombColliderLifeTime);
  type.Field("bombColliderLifeTimeIncrease", &Shield6::bombColliderLifeTimeIncrease);
  type.Field("defaultExplosionRadius", &Shield6::defaultExplosionRadius);
  type.Field("powerExplosionRadiusIncrease", &Shield6::powerExplosionRadiusIncrease);
}

void Shield6::SetUpgrade(int step) {
  LauncherShield::SetUpgrade(step);
  // Worked out once per upgrade and handed unchanged to each bomb.
  charge_ = {.explosionRadius = defaultExplosionRadius + powerExplosionRadiusIncrease * step,
             .randomBombColliderRadius = bombColliderRadius + bombColliderRadiusIncrease * step,
             .explosionColliderLifeTime = bombColliderLifeTime + bombColliderLifeTimeIncrease * step};
}

void Shield6::Shoot() {
  // The rotation is set, not added to, so throws do not drift: with an angle of 30 each lies
  // between -30 and 30 degrees. The bomb reads it back from the caster below.
  caster->SetRotation(Random::Range(-angle, angle));
  Pool::Spawn(bulletPrefab, {.position = caster->position()})
      ->Initialize(caster->rotation(), bulletSpeed, kRange, charge_);
}

}  // namespace voidlark
