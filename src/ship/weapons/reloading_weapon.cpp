/*
 * Times the shots of reloading guns and spreads a volley over the muzzles. A level change writes
 * the working damage, speed and reload through ApplyLevel; OnUpdate counts the reload down and,
 * once it has run out, asks Aim and then Shoot, which calls Launch once for each caster.
 */
#include "ship/weapons/reloading_weapon.h"

#include "platform/scene/pool.h"
#include "play/game_manager_behavior.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

void ShotLevel::Describe(Type<ShotLevel>& type) {
  type.Field("damageMultiplier", &ShotLevel::damageMultiplier);
  type.Field("reloadMultiplier", &ShotLevel::reloadMultiplier);
  type.Field("bulletSpeedMultiplier", &ShotLevel::bulletSpeedMultiplier);
}

void ReloadingWeapon::ApplyLevel(const ShotLevel& level) {
  bulletDamage = virtualDamage * level.damageMultiplier;
  bulletBossDamage = virtualBossDamage * level.damageMultiplier;
  reloadTime = virtualReloadTime * level.reloadMultiplier;
  bulletSpeed = virtualBulletSpeed * level.bulletSpeedMultiplier;
}

void ReloadingWeapon::OnUpdate() {
  constexpr float kHeldSeconds = 1000;
  if (State() == WeaponState::CycleReload) return;
  const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance;
  if (reloadTimeLeft <= 0 && !(manager && manager->gameOver)) {
    reloadTimeLeft = reloadTime;
    if (Aim()) {
      PlayShotSound();
      Shoot();
      OnWeaponFire(*this);
    }
  }
  // Overshoot is dropped: with a reloadTime of 0.1 and frames of 0.04 the timer reads 0.06, 0.02,
  // -0.02, so a volley leaves every third frame. For guns that hold fire, a won game puts it back
  // to 1000 each frame.
  reloadTimeLeft = HoldsFireOnWin() && manager && manager->playerWin ? kHeldSeconds : reloadTimeLeft - Time::delta();
}

void ProjectileWeapon::Describe(Type<ProjectileWeapon>& type) {
  type.Extends<ReloadingWeapon>();
  type.Field("bulletAlignment", &ProjectileWeapon::bulletAlignment);
}

// Needs the pattern, which Initialize creates and sets to its level before it calls this.
void ProjectileWeapon::OnInitialized() { Pool::Prepare(ShotTemplate(), Pattern()->MostCasters()); }

void ProjectileWeapon::Shoot() {
  for (const Caster& caster : Pattern()->Casters()) {
    const Ref<Projectile> shot = Launch(caster, object().position() + caster.Position);
    // A shot leaves along its muzzle, so the two ways of turning it agree.
    if (bulletAlignment != BulletAlignMethod::None) shot->Align(caster.Angle);
  }
}

}  // namespace voidlark
