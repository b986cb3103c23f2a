/*
 * Picks the ship's type, builds and switches its bodies, and keeps its power level and super-power
 * clock. The start chooses a type, turns templates into live bodies and only then sets the power,
 * because the cap depends on the chosen body's record. Power changes go through one clamp,
 * `SetShipPower`, whose upper bound moves with the mode, the fleet and the super-power. In a frame
 * the slow motion and the wave clock go first, then the super-power, and the resulting level goes
 * to the game manager last.
 */
#include "ship/player.h"

#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/timer.h"
#include "menus/setup.h"
#include "online/pvp/pvp_game_ui.h"
#include "platform/animation/animator.h"
#include "platform/core/lists.h"
#include "platform/render/camera.h"
#include "platform/scene/if_present.h"
#include "platform/scene/scenes.h"
#include "play/boosters/press_button.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "ship/game_skills.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

// The cap for a full fleet, and for a fleet of any size in survival or without a level manager.
constexpr int kTopPower = 16;
constexpr int kSmallFleetPower = 12;
/// The cap at fire level 0.
constexpr int kFirstPowerLimit = 8;
/// The super-power's effect blinks for its last seconds.
constexpr float kPowerWarningSeconds = 1.5f;
/// The value of "BoughtItem" for an extra life.
constexpr int kBoughtExtraLife = 3;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void Player::Describe(Type<Player>& type) {
  type.Extends<PlayerBoosters>();
  type.Field("StypeGun", &Player::StypeGun).Required();
  type.Field("isAutoSetup", &Player::isAutoSetup);
  type.Field("tryShip", &Player::tryShip);
  type.Field("actualShip", &Player::actualShip);
  type.Field("gameSkillPrefab", &Player::gameSkillPrefab);
  type.Field("FlyPower", &Player::FlyPower);
  type.Field("Lives", &Player::Lives);
  type.Field("SaveZone", &Player::SaveZone);
  type.Field("shieldObject", &Player::shieldObject);
  type.Field("shieldTimerObject", &Player::shieldTimerObject);
  type.Field("playerDieEffect", &Player::playerDieEffect);
  type.Field("newShip", &Player::newShip);
  type.Field("isSurvivalShieldSystem", &Player::isSurvivalShieldSystem);
  type.Field("drones", &Player::drones);
  type.Field("showStageUI", &Player::showStageUI);
  type.Method("TryShip_stageUpgrade", &Player::TryShip_stageUpgrade);
  type.Method("ActivatePower", &Player::ActivatePower);
  type.Method("IncreaseShipPower", &Player::IncreaseShipPower);
  type.Method("ChangeStypeGun", &Player::ChangeStypeGun);
}

void Player::Awake() {
  PlayerBoosters::Awake();
  // The flag is static, so it could carry over from an earlier ship, and `LoseLife` would then
  // ignore hits on this one.
  lifeProtect = false;
}

// Runs each time the ship is shown, so the body, the power cap and the super-power clock are set
// again. While the bodies are still templates, `ShowBody` returns early and leaves the showing to
// `BuildBodies`.
void Player::OnEnable() {
  ChangeStypeGun_Editor(actualShip);
  ValidateValueGun();
  if (setup::instance) setup::instance->hideLoadingScreen();
  if (gameSkills::Instance) {
    timePower = gameSkills::Instance->actualSuperTime;
    Log::Info("### Super Power Time: {}", timePower);
  }
  Invoke(&Player::SetCameraFov, kSettleSeconds);
  Invoke(&Player::CheckSkills, kSettleSeconds);
}

void Player::Start() {
  instance = this;
  // Comes before `BuildBodies`, which shows the body that `actualShip` names by then.
  ChooseStartShip();
  if (isAutoSetup) BuildBodies();

  // Comes after `BuildBodies`, which replaces `SaveZone` with a hidden live copy. Setting the
  // balance to 0 uses the purchase up.
  if (Prefs::GetInt(keys::kBoughtItem) == kBoughtExtraLife) {
    SetActiveIfPresent(SaveZone, true);
    saveZone = true;
    Balances::Set(keys::kBoughtItem, 0);
  }
  // No bubble is shown here. The flag makes `SustainAllowed` answer false, while `LoseLife` spends
  // it only in `endlessModeScene`.
  if (InMultiplayer() && IsAlive()) saveZone = true;
  if (GameStateIs(GameState::tryShield)) PrepareShieldTrial();
  StartBoosters();

  const bool boss_mode = LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->IsBossMode();
  // A boss level starts at the cap. With ten bodies outside survival, a ship of `fireLevel` 5
  // starts it at 8 + 5 = 13.
  SetShipPower(boss_mode ? FireLevelLimit() : 1);
  if (pvpUserWidget) pvpUserWidget->ShowShipIcon(actualShip);
  if (missingComponens) {
    Log::Info("Missing Component!");
    Scenes::Load(Scenes::active_name());
  }
}

void Player::Update() {
  UpdateSlowMotion();
  UpdateWaveClock();
  if (IsPowerActive) UpdateSuperPower();
  // Comes last, so a level cut by the end of the super-power reaches the manager in the same
  // frame.
  if (GameManagerBehavior::Instance) GameManagerBehavior::Instance->SetPower(valuegun);
}

void Player::OnDisable() {
  const bool tried_skin = Prefs::HasKey(keys::kTrialSkin);
  Log::Info("{}", tried_skin ? "Van Skin" : "Nincs skin");
  // The ship is hidden and shown again after each lost life: only the first hiding has a tried skin to hand on,
  // and a later one must not overwrite it.
  if (tried_skin) {
    Prefs::SetInt(keys::kStartSkin, Prefs::GetInt(keys::kTrialSkin));
    Prefs::DeleteKey(keys::kTrialSkin);
    Prefs::Save();
  }
  SetActiveIfPresent(shieldObject, false);
}

void Player::OnDestroy() {
  PlayerBoosters::OnDestroy();
  lifeProtect = false;
}

/// A start ship from the pre-level screen is used up by being flown.
void Player::ChooseStartShip() {
  if (Prefs::HasKey(keys::kSelectedStartShip)) {
    const int stored = Prefs::GetInt(keys::kSelectedStartShip);
    // A stored type without a body counts as 0, and 0 leaves `actualShip` as it was.
    const int start_ship = Body(stored) ? stored : 0;
    Log::Info("startShip: {}", start_ship);
    if (start_ship != 0) actualShip = start_ship;
    Balances::Set(keys::kSelectedStartShip, 0);
    if (Scenes::active_name().find("power_test") != std::string::npos) {
      Log::Info("*** Power Test Scene");
    } else {
      Balances::Add(keys::StartShipStock(start_ship), -1);
      Log::Info("selected ship quntity-1: {}", Balances::Of(keys::StartShipStock(start_ship)));
    }
  }
  // Trials override the start ship picked above. A drone or shield trial flies ship 0, and
  // `tryShip` counts only outside those two.
  if (GameStateIs(GameState::tryDrone, GameState::tryShield)) {
    actualShip = 0;
  } else if (tryShip) {
    actualShip = Prefs::GetInt(keys::kTryShip, actualShip);
  }
  if (!Body(actualShip)) actualShip = 0;
}

void Player::BuildBodies() {
  // The live copy takes the template's place in the same `Ref`, so later uses reach the copy. An
  // empty entry stays in the list, because the index is the ship type.
  const auto adopt = [this](Ref<SceneObject>& part) {
    if (part) part = Instantiate(part, {.parent = object(), .local_position = Vec3(0)});
    SetActiveIfPresent(part, false);
  };
  for (Ref<SceneObject>& body : StypeGun) adopt(body);
  adopt(FlyPower);
  adopt(SaveZone);
  ShowBody(actualShip);
  uiInventoryscript = InGameUiInventory::OfLevel();
}

void Player::PrepareShieldTrial() {
  const int shield = Prefs::GetInt(keys::kGarageShield);
  if (CurrentShip) CurrentShip->actualShield = shield;
  Timer::InvokeNextFrame(this, [shield] {
    if (pressButton::instance) pressButton::instance->actualShipShield = shield;
  });
}

/// Whatever the screen's shape, the field keeps its width.
void Player::SetCameraFov() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const float tallness = 1 / camera->aspect();
  // Size times aspect stays constant within each branch. A 3:4 screen has tallness 1.333 and gets
  // 1.333 * 3.4 = 4.53; a 9:16 screen has 1.778 and gets 1.778 * 2.8137 = 5.0.
  camera->size = tallness * (tallness < 1.4f ? 3.4f : 2.8137f);
  Log::Info("SetCameraFov.{}", camera->object().name());
}

void Player::CheckSkills() {
  if (gameSkills::Instance || !gameSkillPrefab) return;
  const Ref<SceneObject> skills = Instantiate(gameSkillPrefab);
  skills->GetComponent<gameSkills>()->InitializeInstance();
  missingComponens = true;
}

Ref<SceneObject> Player::Body(int ship_type) const { return ItemOrEmpty(StypeGun, ship_type); }

Ref<shipData> Player::ActiveRecord() const { return ComponentOn<shipData>(Body(actualShip)); }

// The old body is hidden while `numberStypeLast` still names it. `ActiveRecord` reads
// `actualShip`, so that is set first, and the new body wakes last, when `CurrentShip` already fits
// it. A missing or template body changes nothing.
void Player::ShowBody(int ship_type) {
  const Ref<SceneObject> body = Body(ship_type);
  if (!body || body->is_template()) return;
  Log::Info("*** numberStypeNew: {}   {}", ship_type, numberStypeLast);
  if (ship_type != numberStypeLast) SetActiveIfPresent(Body(numberStypeLast), false);
  actualShip = numberStypeLast = ship_type;
  CurrentShip = ActiveRecord();
  body->SetActive(true);
}

void Player::ChangeStypeGun_Editor(int ship_type) {
  actualShip = std::clamp(ship_type, 0, defaultShipCount - 1);
  if ((actualShip < 3 || newShip) && actualShip != numberStypeLast) ShowBody(actualShip);
  CurrentShip = ActiveRecord();
}

void Player::hideActualShip() { SetActiveIfPresent(Body(actualShip), false); }

int Player::FireLevelMax() const { return std::ssize(StypeGun) == defaultShipCount ? kTopPower : kSmallFleetPower; }

int Player::FireLevelLimit() const {
  if (!LevelManagerBase::BaseInstance || InSurvival()) return kTopPower;
  if (std::ssize(StypeGun) != defaultShipCount || IsPowerActive) return FireLevelMax();
  const Ref<shipData> ship = ActiveRecord();
  // `fireLevel` 3 gives a cap of 11; `fireLevel` 10 would give 18 and is held at 16.
  return std::clamp(kFirstPowerLimit + (ship ? ship->fireLevel : 0), kFirstPowerLimit, kTopPower);
}

void Player::SetShipPower(int power) { valuegun = std::clamp(power, 1, FireLevelLimit()); }

void Player::ActivatePower() {
  const float seconds = gameSkills::Instance ? gameSkills::Instance->actualSuperTime : 0;
  if (IsPowerActive) {
    // Time adds up: with 2 seconds left and an `actualSuperTime` of 6, the power runs for 8 more.
    // A first activation sets no time and relies on the clock having been filled beforehand.
    timePower += seconds;
    Log::Info("<Color=green> Ismételt superPower felvétel</Color>");
  }
  IsPowerActive = true;
  // Shown anew, so that a prolonged power stops blinking.
  SetActiveIfPresent(FlyPower, false);
  SetActiveIfPresent(FlyPower, true);
}

void Player::DeactivatePower() {
  // Cleared first, since `FireLevelLimit` reads it. With ten bodies and `fireLevel` 3, outside
  // survival, a level of 14 then falls to 11.
  IsPowerActive = false;
  SetActiveIfPresent(FlyPower, false);
  ValidateValueGun();
}

void Player::UpdateSuperPower() {
  timePower -= Time::delta();
  if (timePower < 0) {
    // Refills the clock for the next activation.
    if (gameSkills::Instance) timePower = gameSkills::Instance->actualSuperTime;
    DeactivatePower();
  } else if (timePower < kPowerWarningSeconds && FlyPower) {
    if (const Ref<Animator> animator = FlyPower->GetComponent<Animator>()) animator->SetTrigger("play");
  }
}

}  // namespace voidlark
