/*
 * Runs a short real-time countdown during which a lost level can still be continued. Enabling the
 * panel starts the clock, hides the playing field by way of the camera's far plane and picks one
 * way to pay; Update then counts down from `startTime` and calls end at zero. Paying with a
 * diamond, closing the panel and running out of time all deactivate the object, and OnDisable
 * brings the field back.
 */
#include "modes/results/save_life.h"

#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/services/analytics.h"
#include "modes/results/level_exit.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "play/save_life_key.h"

namespace voidlark {
namespace {

/// The field lies ten units from the camera, so the nearer limit hides it.
constexpr float kFieldHidden = 5, kFieldShown = 1000;

void SetViewDistance(float units) {
  if (const auto camera = Camera::Main()) camera->far_plane = units;
}

}  // namespace

void saveLife::Describe(Type<saveLife>& type) {
  type.Field("Timer", &saveLife::Timer);
  type.Field("counterPrint", &saveLife::counterPrint).Required();
  type.Field("dial", &saveLife::dial);
  type.Field("adButton", &saveLife::adButton).Required();
  type.Field("diamondButton", &saveLife::diamondButton).Required();
  type.Field("diamondPriceText", &saveLife::diamondPriceText).Required();
  type.Field("hideObjects", &saveLife::hideObjects);
  type.Field("loseScreen", &saveLife::loseScreen);
  type.Method("UseDiamond", &saveLife::UseDiamond);
  type.Method("OfferPayment", &saveLife::OfferPayment);
  type.Method("end", &saveLife::end);
  type.Method("close", &saveLife::close);
  type.Method("soundClick", &saveLife::soundClick);
  type.Method("setHidedObjects", &saveLife::setHidedObjects);
  type.Method("decCounter", &saveLife::decCounter);
}

void saveLife::OnEnable() {
  counterPrint->text = std::to_string(Timer);
  startTime = Time::unscaled_now();
  SetViewDistance(kFieldHidden);
  Analytics::Log("save_life_panel", "Level", Scenes::active_name());
  OfferPayment();
}

// A video comes first, and the diamond button shows only when no video is ready and the balance
// covers the price. With neither, both buttons stay hidden and the countdown alone goes on.
void saveLife::OfferPayment() {
  const bool video = AdManagerUtilities::CanShowRewardedCustomOrder();
  adButton->SetActive(video);
  diamondButton->SetActive(!video && Balances::Diamonds() >= kDiamondPrice);
  diamondPriceText->text = std::to_string(kDiamondPrice);
}

void saveLife::Update() {
  // Moving the start along with the clock keeps `waited` unchanged while a video plays.
  if (AdManager::IsShowingAd()) startTime += Time::unscaled_delta();
  const float waited = Time::unscaled_now() - startTime;
  // Whole seconds are cut off, so with a Timer of 7 and 2.9 seconds waited 5 is shown, and 0 comes
  // only after the full 7.
  actualTime = Timer - static_cast<int>(waited);
  // Leaving here also keeps a Timer of 0 from reaching the division below.
  if (actualTime <= 0) return end();
  counterPrint->text = std::to_string(actualTime);
  if (dial) dial->fill = 1 - waited / static_cast<float>(Timer);
}

void saveLife::OnDisable() { SetViewDistance(kFieldShown); }

void saveLife::end() {
  SetContinueUsed(true);
  Time::SetScale(1);
  if (GameManagerBehavior::Instance) GameManagerBehavior::Instance->LevelFailedUIController();
  object().SetActive(false);
}

void saveLife::UseDiamond() {
  // The balance is checked again, since it may have changed after OfferPayment looked at it;
  // without a game manager nothing is charged.
  if (Balances::Diamonds() < kDiamondPrice || !GameManagerBehavior::Instance) return;
  Balances::Add(keys::kDiamonds, -kDiamondPrice);
  GameManagerBehavior::Instance->watchADSaveYourLife();
  RefreshMenuCounters();
  object().SetActive(false);
}

void saveLife::close() {
  soundClick();
  SetActiveIfPresent(loseScreen, true);
  object().SetActive(false);
}

void saveLife::soundClick() { FXSound::buttonClick01(); }

void saveLife::setHidedObjects(bool value) {
  for (const Ref<SceneObject>& hidden : hideObjects) SetActiveIfPresent(hidden, value);
}

void saveLife::decCounter() {
  if (Timer > 0) {
    --Timer;
    Invoke(&saveLife::decCounter, 1);
  } else {
    counterPrint->text = std::to_string(Timer);
  }
}

}  // namespace voidlark
