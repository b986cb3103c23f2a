#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/ad_log.h"
#include "ads/ad_settings.h"
#include "ads/mediators/mediator.h"
#include "foundation/i_singleton.h"
#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class AdmobBanner;
namespace wire {
struct MediationData;
}

/// The one lasting object through which the game shows advertisements. It asks the mediation server for the order of
/// the networks, keeps the interstitials' cool-down, holds the game while an ad is up and reports earned rewards;
/// granting them is the caller's job. Screens go through `AdManagerUtilities`.
class AdManager : public Component, public ISingleton {
 public:
  static void Describe(Type<AdManager>& type);

  /// Real seconds.
  static constexpr float retryInterval = 20, maxShroudActiveTime = 10, minUpdateInterval = 45 * 60;
  /// Its presence turns the interstitials off; the value 1, the banners too.
  static constexpr std::string_view kPurchaseKey = "HasMadePurchase";

  static inline Ref<AdManager> Instance;

  static bool AdsEnabled() { return Instance && Instance->adsEnabled; }
  static void SetAdsEnabled(bool enabled);
  static bool AdsReady() { return AdsEnabled() && Instance->mediationData; }
  /// Until it has closed, even if it has paid already.
  static bool IsShowingAd() { return Instance && Instance->onScreen; }

  bool updateOnAppFocus = true, updateOnLevelLoad = true;
  LoggingMode logging = LoggingMode::Basic;
  /// Empty asks the game's own server.
  std::string serverURL;
  std::string version = "1";
  bool pauseWhenShowingAd = true, muteWhenShowingAd = true;
  bool rewardedResetsInterstitial = true;
  /// The cool-down that follows the first record of an installation, and each later one; seconds.
  bool overrideInstallInterstitialTime = true, overrideFirstInterstitialTime = true;
  float installInterstitialOverrideTime = 300, firstInterstitialOverrideTime = 180;
  /// Covers the game while an ad comes up.
  Ref<SceneObject> shroud;
  AdmobData admob;
  ChartboostData chartboost;

  bool isShowingAd = false;

  /// To wait for a video, use `AdManagerUtilities::ShowRewardedFor`, which keeps these two to one listener.
  Event<int> OnRewardEarnedEvent;
  Event<> OnRewardedClosedEvent;
  Event<> OnAdsEnabled, OnAdsDisabled, OnAdsReady;

  SceneObject& gameObject() const override { return object(); }
  void InitializeInstance() override;

  // The mediation record: ad_manager_record.cpp
  static std::string CreateURL(std::string_view part1, std::string_view part2);
  /// Null before the first one arrives.
  const wire::MediationData* MediationData() const { return mediationData.get(); }
  /// The providers' names, in the order in which they are tried.
  std::span<const std::string> ProviderOrder(AdKind kind) const;
  void ClearMediationInfo();

  // Showing: ad_manager_shows.cpp. A show that cannot be served, or comes while an ad is up, does nothing.
  bool CanShowInterstitial() const { return FirstReady(AdKind::Interstitial) != nullptr; }
  bool CanShowRewarded() const { return FirstReady(AdKind::Rewarded) != nullptr; }
  void ShowInterstitial() { ShowDefault(AdKind::Interstitial); }
  void ShowRewarded() { ShowDefault(AdKind::Rewarded); }

  /// A provider's extra units go by their index in the authored list. One beyond it cannot be shown.
  bool CanShowExtra(std::string_view provider, AdKind kind, int index) const;
  void ShowExtra(std::string_view provider, AdKind kind, int index);
  /// The first of those indexes that can be shown, or -1.
  int FindExtra(std::string_view provider, AdKind kind, std::span<const int> priorities) const;
  bool CanShowExtraAdmobInterstitial(int index) const { return CanShowExtra(kAdmob, AdKind::Interstitial, index); }
  void ShowExtraAdmobInterstitial(int index) { ShowExtra(kAdmob, AdKind::Interstitial, index); }

  float InterstitialTimeLeft() const { return interstitialTimeLeft; }
  bool IsInterstitialTimeUp() const { return interstitialTimeLeft <= 0; }
  void ResetInterstitialTime();

  // For the mediators and the banners.
  bool IsValidMediator(const Mediator& mediator) const { return GetMediator(mediator.Provider()) == &mediator; }
  void OnAdLoaded(Mediator& mediator, AdKind kind);
  void OnAdShowing(Mediator& mediator);
  void OnAdClosing(Mediator& mediator, bool isRewarded);
  void EarnReward(Mediator& mediator, int amount);
  /// Starts it in the next frame, outside any network's notification.
  void QueueRoutine(Routine routine) { routineQueue.push_back(std::move(routine)); }
  void RegisterBanner(AdmobBanner& banner);
  void UnregisterBanner(AdmobBanner& banner);

 private:
  struct Reward {
    Ref<Mediator> mediator;
    int amount;
  };

  void Awake() override;
  void Update() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;
  void OnSceneLoaded(const std::string& scene);

  void HoldGame(bool held) const;
  void UpdateShroud();
  void PayRewards();

  bool ShouldUpdateMediationInfo() const;
  void GetMediationInfo();
  Routine GetMediationInfoRoutine(std::string address);
  void OnMediationInfoRecieved(int code, const std::string& body);
  void CreateMediators();
  void DropMediators();
  void StartCoolDown();

  Mediator* GetMediator(std::string_view provider) const;
  bool Allows(AdKind kind) const;
  Mediator* FirstReady(AdKind kind) const;
  void ShowDefault(AdKind kind);
  void Show(Mediator& mediator, AdKind kind, const std::string& unit);

  bool adsEnabled = true;
  RoutineHandle mediationInfoRoutine;
  std::shared_ptr<const wire::MediationData> mediationData;
  DateTime lastMediationUpdate;
  std::vector<std::unique_ptr<Mediator>> mediators;
  /// One that a refresh replaced while its ad was up. It lasts until that ad has closed and paid.
  std::unique_ptr<Mediator> outgoing;
  /// Who has reported a loaded ad since it last showed its default one.
  PerAdKind<std::vector<Ref<Mediator>>> ready;
  PerAdKind<Ref<Mediator>> lastShown;
  /// Whose ad is up. Unlike `isShowingAd` it outlasts the reward, which may come before the closing.
  Ref<Mediator> onScreen;
  float interstitialTimeLeft = 0, shroudActiveTime = 0;
  bool handleUnpause = false;
  std::vector<Routine> routineQueue;
  std::vector<Reward> rewards;
  std::vector<Ref<AdmobBanner>> banners;
};

}  // namespace voidlark
