/*
 * Carries a gun from set-up through its frames. Initialize stores the strength and builds the
 * muzzle pattern, Start calls it if that has not happened yet, and AllowUpdate opens the gate once
 * the start delay is over. From then on each Update follows the level source, lets the subclass
 * act, and then moves the cycle of firing and pausing on.
 */
#include "ship/weapons/weapon.h"

#include "foundation/audio/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/prefs.h"
#include "ship/game_skills.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

void Weapon::Describe(Type<Weapon>& type) {
  type.Field("patternPrefab", &Weapon::patternPrefab).Required();
  type.Field("shootSoundSource", &Weapon::shootSoundSource);
  type.Field("shootSoundVolumeMultiplier", &Weapon::shootSoundVolumeMultiplier);
  type.Field("currentLevel", &Weapon::currentLevel);
  type.Field("startDelay", &Weapon::startDelay);
  type.Field("cycleTime", &Weapon::cycleTime);
  type.Field("cycleReload", &Weapon::cycleReload);
  type.Field("virtualDamage", &Weapon::virtualDamage);
  type.Field("virtualBossDamage", &Weapon::virtualBossDamage);
  type.Field("virtualReloadTime", &Weapon::virtualReloadTime);
  type.Field("virtualBulletSpeed", &Weapon::virtualBulletSpeed);
}

void Weapon::Initialize(Vec3 offset, LevelFeed levelSource, float defaultDamage, float bossDamage,
                        float defaultReloadTime, float defaultBulletSpeed) {
  if (object().is_template()) return;
  const float skill = gameSkills::Instance ? gameSkills::Instance->actualPlayerDamage : 1;
  virtualDamage = skill * defaultDamage;
  virtualBossDamage = skill * bossDamage;
  virtualReloadTime = defaultReloadTime;
  virtualBulletSpeed = defaultBulletSpeed;
  object().SetLocalPosition(offset);
  LevelSource = levelSource;

  if (pattern_) DestroyImmediate(pattern_->object());
  pattern_ = Instantiate(patternPrefab, {.parent = object()});
  // The strength has to be in place by now, because the level hook is where a subclass multiplies
  // it by its factors. A damage of 10 with a skill of 1.5 arrives there as 15.
  SetCurrentLevel(LevelSource.Read(currentLevel));
  isInitialized = true;
  stateChangeTimeLeft = cycleTime;
  OnInitialized();
}

void Weapon::Initialize(Vec3 offset, LevelFeed levelSource) {
  Initialize(offset, levelSource, virtualDamage, virtualBossDamage, virtualReloadTime, virtualBulletSpeed);
}

void Weapon::SetCurrentLevel(int level) {
  if (level < 1) Log::Error("Weapon level can not be less than 1! Provided value: {}", level);
  currentLevel = std::max(level, 1);
  // The pattern changes before the hook runs. Ahead of Initialize there is none to change.
  if (pattern_) pattern_->SetCurrentLevel(currentLevel);
  OnWeaponLevelChanged(currentLevel);
}

void Weapon::Start() {
  if (!isInitialized) Initialize(Vec3(0), {});
  startDelay > 0 ? Invoke(&Weapon::AllowUpdate, startDelay) : AllowUpdate();
}

void Weapon::AllowUpdate() {
  updateAllowed = true;
  pattern_->StartCycle(cycleTime);
}

void Weapon::Update() {
  if (!updateAllowed) return;
  if (const int level = LevelSource.Read(currentLevel); level != currentLevel) SetCurrentLevel(level);
  // Comes after the level is read and before the cycle advances, so a shot uses the newest level
  // and the last frame of a firing period still counts.
  OnUpdate();
  if (IsCycled() && (stateChangeTimeLeft -= Time::delta()) <= 0) AdvanceCycle();
}

void Weapon::AdvanceCycle() {
  const bool fire = state_ == WeaponState::CycleReload;
  state_ = fire ? WeaponState::Normal : WeaponState::CycleReload;
  // With a cycleTime of 3 and a cycleReload of 1 the gun fires for 3 seconds and rests for 1.
  stateChangeTimeLeft = fire ? cycleTime : cycleReload;
  if (fire) pattern_->StartCycle(cycleTime);
  OnStateChanged(state_);
}

void Weapon::PlayShotSound() {
  if (!shootSoundSource || !shootSoundSource->clip) return;
  // Worked out at each play, so a changed setting is heard from the next shot on.
  shootSoundSource->volume =
      shootSoundVolumeMultiplier * Prefs::GetFloat(shootSoundSource->clip.name(), 1) * SoundVolume();
  shootSoundSource->Play();
}

}  // namespace voidlark
