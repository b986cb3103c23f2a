/*
 * Builds and clears the weapons of the ship that wears the skin. Activate ties the skin to a ship
 * and asks for a rebuild; ResetWeapons only schedules Rebuild, which destroys what is mounted and
 * mounts defaultWeapons and extraWeapons again. MountStage puts a stage's weapons in their place
 * until the next Rebuild. Each mounted weapon passes through AddWeapon into currentWeapons, the
 * list that RemoveWeapons works from.
 */
#include "ship/skin.h"

#include "foundation/game_state.h"
#include "platform/storage/prefs.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "ship/ship_data.h"
#include "ship/weapons/weapon.h"

namespace voidlark {

void Skin::WeaponSetup::Describe(Type<WeaponSetup>& type) {
  type.Field("weaponPrefab", &WeaponSetup::weaponPrefab);
  type.Field("weaponOffset", &WeaponSetup::weaponOffset);
  type.Field("weaponLevelSource", &WeaponSetup::weaponLevelSource);
  type.Field("overrideWeaponLevel", &WeaponSetup::overrideWeaponLevel);
}

void Skin::StageWeaponSetup::Describe(Type<StageWeaponSetup>& type) {
  type.Field("weaponPrefab", &StageWeaponSetup::weaponPrefab);
  type.Field("weaponOffset", &StageWeaponSetup::weaponOffset);
  type.Field("weaponLevel", &StageWeaponSetup::weaponLevel);
}

void Skin::StageSetup::Describe(Type<StageSetup>& type) { type.Field("weapons", &StageSetup::weapons); }

void Skin::Describe(Type<Skin>& type) {
  type.Field("displayName", &Skin::displayName);
  type.Field("price", &Skin::price);
  type.Field("garageSkinSetup", &Skin::garageSkinSetup);
  type.Field("damageMultiplier", &Skin::damageMultiplier);
  type.Field("BossdamageMultiplier", &Skin::BossdamageMultiplier);
  type.Field("reloadTimeMultiplier", &Skin::reloadTimeMultiplier);
  type.Field("bulletSpeedMultiplier", &Skin::bulletSpeedMultiplier);
  type.Field("defaultWeapons", &Skin::defaultWeapons);
  type.Field("sustainWeapons", &Skin::sustainWeapons);
  type.Field("stageLevels", &Skin::stageLevels);
  type.Field("stage_Start_CallbackEvents", &Skin::stage_Start_CallbackEvents);
  type.Field("stage_Finnish_CallbackEvents", &Skin::stage_Finnish_CallbackEvents);
}

// Raises authored levels below 1 to 1, so 0 becomes 1 and 3 stays 3.
void Skin::OnLoaded() {
  for (auto* setups : {&defaultWeapons, &sustainWeapons}) {
    for (WeaponSetup& setup : *setups) setup.overrideWeaponLevel = std::max(setup.overrideWeaponLevel, 1);
  }
  for (StageSetup& stage : stageLevels) {
    for (StageWeaponSetup& setup : stage.weapons) setup.weaponLevel = std::max(setup.weaponLevel, 1);
  }
}

// Has to run before weapons are mounted: Mount dereferences shipData, and AddWeapon multiplies by
// the ship's sums.
void Skin::Activate(voidlark::shipData& ship) {
  shipData = ship;
  ship.RefreshSums();
  // The tutorial opens fire when it comes to that lesson.
  if (!GameStateIs(GameState::TutorialScene)) ResetWeapons();
  ActiveSkin = this;
}

void Skin::ResetWeapons() {
  if (!Player::instance) return Log::Error("*** Player Missing!");
  // A delayed call, since a routine would die if the ship were hidden in between.
  if (object().active_in_hierarchy() && !IsInvoking(&Skin::Rebuild)) Invoke(&Skin::Rebuild, 0);
}

void Skin::Rebuild() {
  Log::Info("Skin: reset weapons");
  RemoveWeapons();
  for (const WeaponSetup& setup : defaultWeapons) Mount(setup);
  for (const WeaponSetup& setup : extraWeapons) Mount(setup);
}

void Skin::RemoveWeapons() {
  // The list is emptied before the first Destroy, so code run by it finds no half-removed weapons
  // in there.
  for (const Ref<Weapon>& weapon : std::exchange(currentWeapons, {})) {
    if (weapon) Destroy(weapon->object());
  }
}

void Skin::Mount(const WeaponSetup& setup) {
  AddWeapon(setup.weaponPrefab, GetLevelSource(*shipData, setup), setup.weaponOffset);
}

void Skin::MountStage(int stage) {
  // The end of the stage before may have asked for one.
  CancelInvoke(&Skin::Rebuild);
  RemoveWeapons();
  // Stage weapons enter currentWeapons but no list that Rebuild reads, so the next rebuild drops
  // them.
  for (const StageWeaponSetup& setup : GetStage(stage).weapons)
    AddWeapon(setup.weaponPrefab, {.fixed = setup.weaponLevel}, setup.weaponOffset, false);
}

void Skin::AddWeapon(Ref<Weapon> original, LevelFeed level_source, Vec3 offset, bool allowMultipliers) {
  if (!original) return Log::Error("Error! Hiányzó weapon Prefab!");
  // The victory has taken the weapons away, and the stage cycle, which runs on, must not bring them back.
  if (GameManagerBehavior::Instance && GameManagerBehavior::Instance->playerWin) return;
  // The weapon becomes a sibling of the skin, not its child, which is why OnDestroy has to remove
  // it explicitly.
  const Ref<Weapon> weapon = Instantiate(original, {.parent = object().parent()});
  currentWeapons.push_back(weapon);
  if (!allowMultipliers) return weapon->Initialize(offset, level_source, 1, 1, 1, 1);
  // With sumDamage 10, damageMultiplier 1.5 and BossdamageMultiplier 2, the weapon is given 15 and
  // 20.
  weapon->Initialize(offset, level_source, shipData->sumDamage * damageMultiplier,
                     shipData->sumDamage * BossdamageMultiplier, shipData->bullet_Fire_Rate * reloadTimeMultiplier,
                     shipData->sumSpeed * bulletSpeedMultiplier);
}

void Skin::AddExtraWeapon(const WeaponSetup& setup) {
  // If a rebuild is already pending, it destroys the copy mounted here and mounts one from the
  // list, so the weapon isn't doubled.
  extraWeapons.push_back(setup);
  Mount(setup);
}

void Skin::RemoveExtraWeapon(const WeaponSetup& setup) {
  // Takes out one match, so a setup added twice stays once. The mounted weapon itself remains
  // until the next rebuild, which this call doesn't ask for.
  const auto found = std::ranges::find(extraWeapons, setup);
  if (found != extraWeapons.end()) extraWeapons.erase(found);
}

void Skin::RemoveExtraWeapons() {
  Log::Info("Skin: remove extra weapons");
  if (extraWeapons.empty()) return;
  extraWeapons.clear();
  // The ship is down and hidden by now, which `ResetWeapons` would refuse.
  if (!IsInvoking(&Skin::Rebuild)) Invoke(&Skin::Rebuild, 0);
}

void Skin::OnSustain() {
  for (const WeaponSetup& setup : sustainWeapons) AddExtraWeapon(setup);
}

// The feed carries either an object as the source of the level or a fixed number; for
// WeaponDefault it stays empty.
LevelFeed Skin::GetLevelSource(voidlark::shipData& ship, const WeaponSetup& setup) {
  switch (setup.weaponLevelSource) {
    case WeaponLevelSource::PlayerValueGun: return {.source = Player::instance};
    case WeaponLevelSource::ShipDataLevel: return {.source = ship};
    case WeaponLevelSource::SkinOverride: return {.fixed = setup.overrideWeaponLevel};
    case WeaponLevelSource::WeaponDefault: return {};
  }
  // A number outside the enum ends up here and gets the same empty feed as WeaponDefault.
  Log::Error("Weapon level source: {} is not handled!", static_cast<int>(setup.weaponLevelSource));
  return {};
}

void Skin::refreshGarageData() {
  // The key's presence alone counts, whatever value it holds. isBuy is only ever raised here, so a
  // missing key doesn't clear it.
  if (garageSkinSetup.isFixBuyed || Prefs::HasKey(object().name())) garageSkinSetup.isBuy = true;
}

}  // namespace voidlark
