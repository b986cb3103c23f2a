/*
 * Plays a list of shots in order, for a number of passes. OnEnable starts the list after a delay
 * and StartShotRoutine at once; both keep the routine in running_, which OnDisable stops, so
 * onFinished is not called for a list cut short.
 */
#include "platform/patterns/pattern_shot_controller.h"

#include "platform/patterns/pattern_shot.h"

namespace voidlark {

void PatternShotController::ShotInfo::Describe(Type<ShotInfo>& type) {
  type.Field("shot", &ShotInfo::shot).Required();
  type.Field("afterDelay", &ShotInfo::afterDelay);
}

void PatternShotController::Describe(Type<PatternShotController>& type) {
  type.Field("shotList", &PatternShotController::shotList);
  type.Field("betweenShots", &PatternShotController::betweenShots);
  type.Field("startOnEnable", &PatternShotController::startOnEnable);
  type.Field("startOnEnableDelay", &PatternShotController::startOnEnableDelay);
  type.Field("passes", &PatternShotController::passes);
  type.Field("onFinished", &PatternShotController::onFinished);
  type.Method("StartShotRoutine", &PatternShotController::StartShotRoutine);
}

void PatternShotController::OnLoaded() {
  if (!shotList.empty()) return;
  for (const Ref<PatternShot> shot : object().GetComponentsInChildren<PatternShot>(Include::Inactive))
    shotList.push_back({shot, betweenShots});
}

void PatternShotController::OnEnable() {
  if (startOnEnable) running_ = StartRoutine(StartAfterDelay());
}

void PatternShotController::StartShotRoutine() {
  if (!running_.running()) running_ = StartRoutine(Play());
}

Routine PatternShotController::StartAfterDelay() {
  co_await Seconds(startOnEnableDelay);
  co_await Play();
}

Routine PatternShotController::Play() {
  const auto quiet = [this] {
    // An entry whose shot is gone counts as quiet and cannot hold up the pass.
    return std::ranges::none_of(shotList, [](const ShotInfo& entry) { return entry.shot && entry.shot->shooting(); });
  };
  for (int pass = 1;; ++pass) {
    for (size_t i = 0; i < shotList.size(); ++i) {
      // Started, not awaited, so shots may overlap. A shot listed twice is skipped the second time
      // if it is still firing.
      if (shotList[i].shot) shotList[i].shot->Shot();
      if (shotList[i].afterDelay > 0) co_await Seconds(shotList[i].afterDelay);
    }
    co_await Until(quiet);
    // Passes count from 1, so 0 never matches and the list repeats.
    if (pass == passes) break;
    // Puts a frame between passes even if the list is empty and nothing in it waits.
    co_await NextFrame();
  }
  onFinished();
}

}  // namespace voidlark
