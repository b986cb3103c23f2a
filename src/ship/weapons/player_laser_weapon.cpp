/*
 * Burns one beam from each muzzle and re-aims the beams on every frame of firing. The list of
 * beams is also the signal to rebuild: a change of level or state, or disabling, only empties it,
 * and the next firing frame finds its size unlike the casters' and makes a new set at the current
 * level.
 */
#include "ship/weapons/player_laser_weapon.h"

#include "platform/audio/audio_source.h"
#include "ship/projectiles/player_laser.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

void PlayerLaserWeapon::Level::Describe(Type<Level>& type) {
  type.Field("damageMultiplier", &Level::damageMultiplier);
  type.Field("beamWidthMultiplier", &Level::beamWidthMultiplier);
}

void PlayerLaserWeapon::Describe(Type<PlayerLaserWeapon>& type) {
  type.Extends<Weapon>();
  type.Field("laserPrefab", &PlayerLaserWeapon::laserPrefab).Required();
  type.Field("levels", &PlayerLaserWeapon::levels);
}

void PlayerLaserWeapon::OnUpdate() {
  if (shootSoundSource) shootSoundSource->mute = Time::scale() == 0;  // Or it would hum through the pause.
  if (State() != WeaponState::Normal) return;
  const std::vector<Caster>& casters = Pattern()->Casters();
  if (lasers.size() != casters.size()) BuildLasers(casters.size());
  for (size_t i = 0; i < lasers.size(); ++i) {
    lasers[i]->Start = object().position() + casters[i].Position;
    lasers[i]->End = lasers[i]->Start + casters[i].Direction * defaultShotDistance;
  }
  if (!lasers.empty()) OnWeaponFire(*this);
}

void PlayerLaserWeapon::BuildLasers(size_t count) {
  DestroyLasers();
  Hum(count > 0);
  const Level& level = EntryForLevel(levels, CurrentLevel());
  while (lasers.size() < count) {
    const Ref<PlayerLaser> laser = lasers.emplace_back(Instantiate(laserPrefab, {.parent = object()}));
    laser->beamWidth = level.beamWidthMultiplier;
    // With a virtualDamage of 10 and a factor of 1.5 the beam does 15 a second.
    laser->damage = virtualDamage * level.damageMultiplier;
    laser->bossdamage = virtualBossDamage * level.damageMultiplier;
  }
}

void PlayerLaserWeapon::Hum(bool on) {
  if (!shootSoundSource) return;
  shootSoundSource->loop = true;
  shootSoundSource->SetEnabled(on);
  // A rebuild that finds the clip still playing lets it run on instead of starting it over.
  if (!shootSoundSource->is_playing()) PlayShotSound();
}

void PlayerLaserWeapon::DestroyLasers() {
  // The member is already empty when the first beam goes, and a beam that is gone by then is
  // passed over.
  for (const Ref<PlayerLaser>& laser : std::exchange(lasers, {})) {
    if (laser) Destroy(laser->object());
  }
}

}  // namespace voidlark
