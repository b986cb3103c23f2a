// The menu controller's part in the garage: opening it on an item, and the trial flights.
#include "foundation/audio/fx_sound.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "foundation/timer.h"
#include "garage/garage_setup.h"
#include "menus/map/setup_helper.h"
#include "menus/setup.h"
#include "ship/ship_data.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

constexpr float kRetrySeconds = 0.1f;
/// Lets the loading screen be drawn first.
constexpr float kCoverSeconds = 0.01f;

}  // namespace

void setup::setGarageUI() {
  Show(garageShipWin);
  setMenuCanvas(false);
  setGarage_gameState();
}

void setup::ReselectGarageItem() {
  if (garageSetup::instance) garageSetup::instance->ScrollTo(garageSetup::instance->selectShip);
  ShowHeaderSoon();
}

void setup::naviShip() {
  // A run's first window selects item 0 as it starts, which would undo the choice.
  if (!garageSetup::instance || !garageSetup::instance->has_started()) return Invoke(&setup::naviShip, kRetrySeconds);
  Show(textureRenderGarageFX);
  menuMessage = kGarageOpened;
  garageSetup::instance->ScrollTo(lockSystemShipCount);
  ShowHeaderSoon();
}

// The garage's windows are in the main menu, which opens on the skin that was tried, if there is one.
void setup::backAdventureGarage() {
  if (setupHelper::instance) setupHelper::instance->showGarage();
}

void setup::OnClick_tryShip() {
  const shipData& ship = *garageShipWin->GetComponent<garageSetup>()->shipsData.at(garageSetup::skinnedShip);
  Analytics::Log("Ship_try", "Skin", ship.skins.at(0).GetSkin(garageSetup::shipSkin)->object().name());
  StartTrial(scenes::kTryShip, GameState::tryShip);
}

void setup::OnClickTryDrone() {
  const int drone = garageSetup::instance->selectShip;
  Set(garageSetup::kDroneTrialKey, drone);
  Analytics::Log("Drone_try", "Drone", std::to_string(drone));
  StartTrial(scenes::kTryDrone, GameState::tryDrone);
}

void setup::OnClickTryShield() {
  const int shield = garageSetup::instance->selectShip;
  Set(garageSetup::kShieldTrialKey, shield);
  Analytics::Log("Shield_try", "Shield", std::to_string(shield));
  StartTrial(scenes::kTryShield, GameState::tryShield);
}

void setup::deleteGarageTryShipSkin() {
  Prefs::DeleteKey(keys::kStartSkin);
  Prefs::Save();
}

void setup::StartTrial(const char* scene, GameState state) {
  PressModeButton();
  disableAllMainTextureRender();
  Hide(textureRenderGarageFX, fakeBackShipkButton, backGarageToAdventureButton, backGarageToEndlessModeButton,
       backGarageToPvpButton);
  delTextureRenders();
  Timer::Invoke(
      this, [=] { StartMode(scene, state); }, kCoverSeconds, true);
}

}  // namespace voidlark
