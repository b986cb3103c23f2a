/*
 * Runs the ad manager's life in the scene and handles what the mediators report. OnAdShowing holds
 * the game at once, while OnAdClosing and EarnReward leave a flag and a queue for the next Update.
 * Update works in a fixed order: cool-down, queued routines, release of the hold, shroud, rewards,
 * and last the freeing of a replaced mediator. onScreen stays set until the ad closes, whereas
 * isShowingAd already falls when a reward is earned.
 */
#include "ads/ad_manager.h"

#include "ads/admob_banner.h"
#include "ads/local/local_ad_networks.h"
#include "modes/results/play_scenes.h"
#include "platform/audio/audio.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "server/records.h"

namespace voidlark {

void AdManager::Describe(Type<AdManager>& type) {
  // A reward is paid before any screen sees that its video is over.
  type.Priority(-80);
  type.Field("adsEnabled", &AdManager::adsEnabled);
  type.Field("updateOnAppFocus", &AdManager::updateOnAppFocus);
  type.Field("updateOnLevelLoad", &AdManager::updateOnLevelLoad);
  type.Field("logging", &AdManager::logging);
  type.Field("serverURL", &AdManager::serverURL);
  type.Field("version", &AdManager::version);
  type.Field("pauseWhenShowingAd", &AdManager::pauseWhenShowingAd);
  type.Field("muteWhenShowingAd", &AdManager::muteWhenShowingAd);
  type.Field("rewardedResetsInterstitial", &AdManager::rewardedResetsInterstitial);
  type.Field("overrideInstallInterstitialTime", &AdManager::overrideInstallInterstitialTime);
  type.Field("installInterstitialOverrideTime", &AdManager::installInterstitialOverrideTime);
  type.Field("overrideFirstInterstitialTime", &AdManager::overrideFirstInterstitialTime);
  type.Field("firstInterstitialOverrideTime", &AdManager::firstInterstitialOverrideTime);
  type.Field("shroud", &AdManager::shroud);
  type.Field("admob", &AdManager::admob);
  type.Field("chartboost", &AdManager::chartboost);
}

void AdManager::SetAdsEnabled(bool enabled) {
  if (!Instance) return;
  AdLog::Detail("Trying to set AdsEnabled to: {0}, value was: {1}", enabled, Instance->adsEnabled);
  // The exchange stores the new value and yields the old one, so setting the same value again
  // raises no event.
  if (std::exchange(Instance->adsEnabled, enabled) == enabled) return;
  enabled ? Instance->OnAdsEnabled() : Instance->OnAdsDisabled();
}

void AdManager::InitializeInstance() {
  if (Instance.get() == this || !KeepFirstCopy(Instance, *this)) return;
  ProvideLocalAdNetworks();
  Scenes::loaded().Subscribe(this, &AdManager::OnSceneLoaded);
}

void AdManager::Awake() {
  InitializeInstance();
  // Goes through Instance, which may be another copy than this one. The check keeps a second Awake
  // from starting a fetch while one is running.
  if (Instance->ShouldUpdateMediationInfo()) Instance->GetMediationInfo();
  if (adsEnabled) Instance->OnAdsEnabled();
  SetActiveIfPresent(shroud, false);
}

void AdManager::OnDestroy() {
  // No later Update will release the hold, so an ad still up, or a close not yet acted on, is
  // settled here.
  if (onScreen || handleUnpause) HoldGame(false);
}

void AdManager::Update() {
  // Counts unscaled time, and stands still while an ad is up or before a record has arrived.
  if (adsEnabled && mediationData && !isShowingAd && interstitialTimeLeft > 0) {
    interstitialTimeLeft -= Time::unscaled_delta();
  }
  // The queue is emptied first: a routine queued while these start waits for the next Update and
  // does not disturb the loop.
  for (Routine& routine : std::exchange(routineQueue, {})) StartRoutine(std::move(routine));
  // The flag is used up even while an ad is up, so regaining focus then does not release the hold;
  // the ad's own close sets it again.
  if (std::exchange(handleUnpause, false) && !onScreen) HoldGame(false);
  UpdateShroud();
  PayRewards();
  // Comes after PayRewards, which still asks the mediator for its provider's name.
  if (outgoing && outgoing.get() != onScreen.get()) outgoing.reset();
}

// The time scale stays the game's own, so neither a pause screen nor a scene that starts behind the ad is disturbed.
void AdManager::HoldGame(bool held) const {
  if (pauseWhenShowingAd) World::Get().HoldTime(held);
  if (muteWhenShowingAd) Audio::SetPaused(held);
}

void AdManager::UpdateShroud() {
  // With frames of 0.5 seconds the shroud shows for 19 of them; the 20th brings the sum to 10,
  // which is no longer below the limit.
  shroudActiveTime = isShowingAd ? shroudActiveTime + Time::unscaled_delta() : 0;
  SetActiveIfPresent(shroud, isShowingAd && shroudActiveTime < maxShroudActiveTime);
}

void AdManager::PayRewards() {
  if (rewards.empty()) return;
  AdLog::Detail("Rewards waiting: {}", rewards.size());
  int sum = 0;
  // Waiting rewards are added up and reported in one call, so two of 1500 arrive as 3000. A
  // listener that unsubscribes after one call would otherwise miss the second.
  for (const Reward& reward : std::exchange(rewards, {})) {
    AdLog::Either("User rewarded!",
                  fmt::format("User rewarded by {}", reward.mediator ? reward.mediator->Provider() : ""));
    sum += reward.amount;
  }
  try {
    OnRewardEarnedEvent(sum);
  } catch (const std::exception& error) {
    ReportCaught(this, "OnRewardEarnedEvent", error);
    // Removes the listeners after a throw, so the same one cannot fail again at the next reward,
    // and lets Update finish.
    OnRewardEarnedEvent.Clear();
  }
}

void AdManager::OnAdShowing(Mediator& mediator) {
  isShowingAd = true;
  onScreen = mediator;
  HoldGame(true);
}

void AdManager::OnAdClosing(Mediator& mediator, bool isRewarded) {
  // Another mediator's close must not release the hold of the ad now up. With nothing on screen
  // the close is still processed.
  if (onScreen && onScreen.get() != &mediator) return;
  handleUnpause = true;
  isShowingAd = false;
  onScreen = nullptr;
  const AdKind kind = isRewarded ? AdKind::Rewarded : AdKind::Interstitial;
  if (lastShown[kind].get() != &mediator) return;
  AdLog::Detail("Closed {} {}!", mediator.Provider(), AdKindWord(kind));
  if (isRewarded) OnRewardedClosedEvent();
}

void AdManager::EarnReward(Mediator& mediator, int amount) {
  // One waiting reward per mediator: a network that reports 1500 twice before the next payment is
  // paid 1500.
  if (std::ranges::count(rewards, Ref<Mediator>(mediator), &Reward::mediator) > 0) return;
  rewards.push_back({mediator, amount});
  isShowingAd = false;
}

void AdManager::RegisterBanner(AdmobBanner& banner) {
  banners.emplace_back(banner);
  // A banner that registers before the record arrives is initialized by OnMediationInfoRecieved
  // instead.
  if (AdsReady()) banner.Initialize(mediationData->admob.smart_banner);
}

void AdManager::UnregisterBanner(AdmobBanner& banner) { std::erase(banners, Ref<AdmobBanner>(banner)); }

void AdManager::OnSceneLoaded(const std::string& /*scene*/) {
  AdLog::Detail("Scene loaded, checking for banners.");
  for (const Ref<AdmobBanner>& banner : banners) {
    if (banner && !banner->IsPersistent()) banner->DestroyBanner();
  }
  AdLog::Detail("{}", banners.empty() ? "No banners found." : "Scene loaded, all banners destroyed.");
  if (updateOnLevelLoad && ShouldUpdateMediationInfo()) GetMediationInfo();
}

void AdManager::OnFocus(bool focused) {
  // While CheckPaused is 1, gaining focus neither fetches a record nor asks for the hold to be
  // released.
  if (!focused || PlayScenes::CheckPaused == 1) return;
  if (updateOnAppFocus && ShouldUpdateMediationInfo()) GetMediationInfo();
  Log::Info("AdManager app focus! Timescale: {0}, Audio pause: {1}, Showing ad: {2}", Time::scale(), Audio::paused(),
            isShowingAd);
  handleUnpause = true;
}

}  // namespace voidlark
