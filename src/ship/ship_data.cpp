/*
 * Loads an item's levels from the profile, works out its damage and speed, and keeps a ship's skin
 * and active record in step with its object. Enable does the loading and can run on a template or
 * a live copy; it puts itself off until the skills exist. OnEnable and OnDisable claim and release
 * ActiveShip and run the stage cycle, while Start puts on the skin. Skin changes end in Wear,
 * which replaces the current skin object.
 */
#include "ship/ship_data.h"

#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "foundation/profile_keys.h"
#include "platform/storage/prefs.h"
#include "play/level_manager.h"
#include "ship/game_skills.h"
#include "ship/shields/shield.h"
#include "ship/ship_keys.h"
#include "ship/skin.h"

namespace voidlark {

namespace {

constexpr float kRetrySeconds = 0.1f;

// Stores the first value, so the key exists from the first load on.
int ReadOrCreate(const std::string& key, int first_value) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, first_value);
  return Prefs::GetInt(key, first_value);
}

}  // namespace

void shipData::Describe(Type<shipData>& type) {
  type.Field("isDrone", &shipData::isDrone);
  type.Field("isShield", &shipData::isShield);
  type.Field("isSkin", &shipData::isSkin);
  type.Field("sustain", &shipData::sustain);
  type.Field("shipID", &shipData::shipID);
  type.Field("shipName", &shipData::shipName).Required();
  type.Field("skins", &shipData::skins);
  type.Field("bullet_Fire_Rate", &shipData::bullet_Fire_Rate);
  type.Field("bulletDamage", &shipData::bulletDamage);
  type.Field("bulletSpeed", &shipData::bulletSpeed);
  type.Field("damage_Multiply", &shipData::damage_Multiply);
  type.Field("speed_Multiply", &shipData::speed_Multiply);
  type.Field("fixBuyedShip", &shipData::fixBuyedShip);
  type.Field("isCoin", &shipData::isCoin);
  type.Field("isDiamond", &shipData::isDiamond);
  type.Field("shipPrice", &shipData::shipPrice);
  type.Field("powerUpdateCurrency", &shipData::powerUpdateCurrency);
  type.Field("fireUpdateCurrency", &shipData::fireUpdateCurrency);
  type.Field("stageUpdateCurrency", &shipData::stageUpdateCurrency);
  type.Field("buyFireLevelUpdateGemIcon", &shipData::buyFireLevelUpdateGemIcon);
  // A copy starts with what its template last loaded.
  type.Field("sumDamage", &shipData::sumDamage);
  type.Field("sumSpeed", &shipData::sumSpeed);
  type.Field("isBuy", &shipData::isBuy);
  type.Field("shipPower", &shipData::shipPower);
  type.Field("droneLevel", &shipData::droneLevel);
  type.Field("shieldLevel", &shipData::shieldLevel);
  type.Field("fireLevel", &shipData::fireLevel);
  type.Field("shipStage", &shipData::shipStage);
  type.Field("actualShield", &shipData::actualShield);
  type.Field("shipSkin", &shipData::shipSkin);
  type.Field("finishedLevel", &shipData::finishedLevel);
  type.Method("Enable", &shipData::Enable);
}

void shipData::Enable() {
  if (!gameSkills::Instance) {
    // Drops a retry that is already waiting, so repeated calls leave only one.
    CancelInvoke(&shipData::Enable);
    return Invoke(&shipData::Enable, kRetrySeconds);
  }
  getSkin();
  shipStage = Prefs::GetInt(ship_keys::Stage(shipName), -1);
  if (LevelManager::instance)
    actualShield = IsShip() && !InSurvival() ? Prefs::GetInt(ship_keys::MountedShield(shipName), -1) : -1;
  // Must come before Restart, so that the skills start again with the indexes raised here.
  LoadCompanionLevels();
  gameSkills::Instance->Restart();

  shipPower = ReadOrCreate(ship_keys::Power(shipName), 1);
  fireLevel = ReadOrCreate(ship_keys::FireLevel(shipName), 0);
  isBuy = fixBuyedShip || Prefs::HasKey(keys::Owned(shipName));
  Prefs::Save();

  // Survival begins with the first skin at level 0, whatever was selected. Templates are left out,
  // as wearing a skin creates an object.
  if (LevelManager::instance && InSurvival() && IsShip() && !skins.empty() && !object().is_template()) {
    shipSkin = 0;
    SetSelectedSkin();
  }
  ComputeSums(shipPower);
  sumDamage *= gameSkills::Instance->actualPlayerDamage;
  // Comes after the profile reads, which would overwrite the trial's levels.
  ApplyTrialLevels();
  firstCheck = false;
}

void shipData::LoadCompanionLevels() {
  droneLevel = Prefs::GetInt(ship_keys::DroneLevel(shipName), 1);
  // The level is read without creating its key, so the default of 1 raises nothing. A stored level
  // of 4 raises both drone skills to index 3.
  if (Prefs::HasKey(ship_keys::DroneLevel(shipName))) {
    gameSkills::RaiseStoredIndex(skill_keys::kDroneLife, droneLevel - 1);
    gameSkills::RaiseStoredIndex(skill_keys::kDroneDropRate, droneLevel - 1);
    Log::Info("=== droneLevel: {} {}", shipName, droneLevel - 1);
  }
  shieldLevel = Prefs::GetInt(ship_keys::ShieldLevel(shipName), 1);
  if (Prefs::HasKey(ship_keys::ShieldLevel(shipName)))
    gameSkills::RaiseStoredIndex(skill_keys::kShieldTime, shieldLevel - 1);
}

/// A trial shows the item at its best, and stores nothing.
void shipData::ApplyTrialLevels() {
  if (GameStateIs(GameState::tryShip)) {
    shipStage = -1;
    fireLevel = 8;
    shipPower = 10;
  }
  if (GameStateIs(GameState::tryDrone)) droneLevel = 12;
  if (GameStateIs(GameState::tryShield)) shieldLevel = 12;
}

void shipData::RefreshSums() { ComputeSums(Level()); }

void shipData::ComputeSums(int level) {
  // Level 1 already adds one share: a base of 2 with a multiplier of 0.1 gives 2.2 at level 1 and
  // 3 at level 5.
  sumDamage = bulletDamage + bulletDamage * damage_Multiply * level;
  sumSpeed = bulletSpeed + bulletSpeed * speed_Multiply * level;
}

void shipData::getSkin() {
  // Read on the first load only, so that loading again doesn't undo a skin changed in play. A
  // trial skin goes before the selected one.
  if (!IsShip() || !firstCheck) return;
  shipSkin = Prefs::GetInt(keys::kTrialSkin, Prefs::GetInt(ship_keys::SelectedSkin(shipName)));
  if (Prefs::HasKey(keys::kTrialSkin)) Log::Info("TRY ship skin: {}", shipSkin);
}

void shipData::ChangeSkin(int skin_line, int skin_level) {
  DeactivateStage();
  Wear(skin_line, skin_level);
}

void shipData::SetSelectedSkin() {
  // The handle is emptied before the routine stops, so the ship no longer counts as being in a
  // stage.
  std::exchange(StageRoutine, {}).Stop();
  Wear(shipSkin, 0);
}

void shipData::Wear(int skin_line, int skin_level) {
  // A bad index leaves the present skin on. The line must be stored before LoadSkin, because
  // ActiveSkinTree looks the tree up by it.
  if (!CheckIndex(skins, skin_line, "skins")) return;
  if (ActiveSkin) Destroy(ActiveSkin->object());
  skin_line_ = skin_line;
  ActiveSkin = ActiveSkinTree().LoadSkin(*this, skin_level);
}

void shipData::OnEnable() {
  if (isShield) {
    isBuy = false;
    Enable();
  }
  if (!IsShip()) return;
  ActiveShip = this;
  // A ship without a mounted shield also ends one that is still active from before.
  if (actualShield == -1) Shield::DisableActive();
  // A body that is shown again wears the skin in play, whichever was made last.
  if (ActiveSkin) Skin::ActiveSkin = ActiveSkin;
  StartStageCycle();
}

void shipData::Start() {
  stateActivator = false;
  if (!IsShip()) return;
  if (!InSurvival()) {
    // Here shipSkin is the level within the first line, whereas SetSelectedSkin passes it as the
    // line.
    ChangeSkin(0, shipSkin);
  } else if (ActiveSkin) {
    // Put on while the record loaded, it may have been too early for weapons.
    ActiveSkin->ResetWeapons();
  } else {
    Wear(0, 0);
  }
}

void shipData::OnDisable() {
  StopStageCycle();
  // Another ship may have been enabled already, and its claim must stay.
  if (ActiveShip.get() == this) ActiveShip = nullptr;
}

}  // namespace voidlark
