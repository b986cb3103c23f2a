/*
 * Decides whether the wheel after a level appears, and leads from the video to its single spin.
 * Enabling publishes the instance, looks for ads and hands the odds to the slots; `Start` then
 * relies on that ad check when it shows or hides the wheel. A tap on the video's button hides the
 * panel, asks the menu for the video and queues the spin. Leaving hides the wheel and brings back
 * the menu's header.
 */
#include "economy/wheels/win_wheel_control.h"

#include "ads/ad_manager.h"
#include "foundation/services/analytics.h"
#include "menus/setup.h"
#include "modes/results/level_exit.h"
#include "platform/core/random.h"
#include "platform/ui/prize_wheel.h"
#include "ship/game_skills.h"

namespace voidlark {

void gameOverPrizeReward::Describe(Type<gameOverPrizeReward>& type) {
  type.Field("Probability", &gameOverPrizeReward::Probability);
  type.Field("contentObject", &gameOverPrizeReward::contentObject);
}

void winWheelControl::Describe(Type<winWheelControl>& type) {
  type.Field("debug", &winWheelControl::debug);
  type.Field("isActiveRandomShow", &winWheelControl::isActiveRandomShow);
  type.Field("adsChk", &winWheelControl::adsChk);
  type.Field("winWheel", &winWheelControl::winWheel).Required();
  type.Field("startSpinObject", &winWheelControl::startSpinObject).Required();
  type.Field("slots", &winWheelControl::slots);
  type.Field("spinnerButton", &winWheelControl::spinnerButton).Required();
  type.Field("downPanel", &winWheelControl::downPanel);
  type.Method("playADVideo", &winWheelControl::playADVideo);
  type.Method("onClickExit", &winWheelControl::onClickExit);
}

void winWheelControl::OnEnable() {
  instance = this;
  getAdsReady();
  SetActiveIfPresent(downPanel, true);
  for (const gameOverPrizeReward& slot : slots) {
    // Repeated on every enabling, so a weight set on the slot itself is overwritten by
    // `Probability`.
    if (slot.contentObject) slot.contentObject->weight = static_cast<float>(slot.Probability);
  }
}

void winWheelControl::Start() {
  if (!debug) return;
  // With the draw switched off the wheel counts as drawn. Otherwise a rate of 30 wins on the rolls
  // 0 to 29, and without `gameSkills` the draw is lost.
  const bool drawn = !isActiveRandomShow ||
                     (gameSkills::Instance && Random::Range(0, 100) < gameSkills::Instance->Gameover_wheel_rate);
  isWheelActive = drawn && adsExist;
  winWheel->SetActive(isWheelActive);
  if (isWheelActive) HideMenuHeader();
}

void winWheelControl::getAdsReady() {
  // Without the check, the shared flag keeps what another wheel last found, or its initial true.
  if (adsChk) adsExist = AdManager::AdsReady();
}

void winWheelControl::playADVideo() {
  // A second tap within the half second would otherwise queue a second spin for the same video.
  if (IsInvoking(&winWheelControl::getWatchedAD)) return;
  SetActiveIfPresent(downPanel, false);
  if (setup::instance) setup::instance->showADVideo();
  Invoke(&winWheelControl::getWatchedAD, 0.5f);
}

void winWheelControl::getWatchedAD() {
  PrizeWheel::spin_allowed = true;
  startSpinObject->Spin();
  Analytics::Log("Gameover_wheel", "Wheel_spinned", "Spin");
}

void winWheelControl::onClickExit() {
  setup::soundClick();
  isWheelActive = false;
  winWheel->SetActive(false);
  if (setup::instance) setup::instance->showHeader();
}

}  // namespace voidlark
