/*
 * Carries a button's rewarded video from the tap to its event. WatchVideo asks for a video with
 * two callbacks; each sets its own flag and calls TryCallVideoEvent, which fires videoEvent once
 * both are set, in whichever order they came. If no video can be shown, noFillEvent fires instead.
 */
#include "ads/ad_reward_controller.h"

#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "foundation/services/analytics.h"

namespace voidlark {

void AdRewardController::Describe(Type<AdRewardController>& type) {
  type.Field("videoEvent", &AdRewardController::videoEvent);
  type.Field("noFillEvent", &AdRewardController::noFillEvent);
  type.Method("WatchVideo", &AdRewardController::WatchVideo);
}

void AdRewardController::WatchVideo() {
  if (AdManager::IsShowingAd()) return;
  // A finished video leaves both flags set; without this, the next one's first callback alone
  // would fire videoEvent.
  videoClosed = rewardEarned = false;
  if (AdManagerUtilities::ShowRewardedFor(this, &AdRewardController::OnRewardEarned,
                                          &AdRewardController::OnVideoClosed))
    return;
  Log::Error("No video available!");
  noFillEvent();
}

void AdRewardController::OnDisable() { AdManagerUtilities::StopWaiting(this); }

void AdRewardController::OnVideoClosed() {
  videoClosed = true;
  TryCallVideoEvent();
}

void AdRewardController::OnRewardEarned(int /*amount*/) {
  rewardEarned = true;
  TryCallVideoEvent();
}

void AdRewardController::TryCallVideoEvent() {
  if (!videoClosed || !rewardEarned) return;
  videoEvent();
  Analytics::Log("rew_video");
}

void canShowRewarded::Describe(Type<canShowRewarded>& type) {
  type.Field("activeRew", &canShowRewarded::activeRew);
  type.Field("inActiveRew", &canShowRewarded::inActiveRew);
}

void canShowRewarded::Awake() {
  // Also false while the ads are not ready, so inActiveRew is shown then.
  const bool available = AdManagerUtilities::CanShowRewardedCustomOrder();
  SetActiveIfPresent(activeRew, available);
  SetActiveIfPresent(inActiveRew, !available);
}

}  // namespace voidlark
