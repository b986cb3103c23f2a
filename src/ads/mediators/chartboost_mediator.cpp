/*
 * Drives the location network, which holds the ads itself and answers through events that cover
 * every kind and location. Initialize subscribes to them and then requests the locations; a cached
 * ad is reported as ready and a failure is retried. After a show, the reward and the close arrive
 * as separate events, and the close requests the location again.
 */
#include "ads/mediators/chartboost_mediator.h"

#include "ads/ad_log.h"
#include "ads/ad_settings.h"
#include "platform/services/services.h"

namespace voidlark {
namespace {

// The place in Services must be filled before any call that comes through here.
LocationAdNetwork& TheNetwork() { return *Services::Get().location_ads; }

}  // namespace

// Both kinds share the default location's name, so the kind has to go along with each call to tell
// their ads apart.
ChartboostMediator::ChartboostMediator(const ChartboostData& data)
    : Mediator("Chartboost", {{LocationAdNetwork::kDefaultLocation, data.extraInterstitialLocations},
                              {LocationAdNetwork::kDefaultLocation, data.extraRewardedLocations}}),
      reward_(data.reward) {}

void ChartboostMediator::Initialize(PerAdKind<bool> serves) {
  AdLog::Detail("Initializing Chartboost...");
  // Subscribed ahead of RequestAll, so that no answer to its requests is missed.
  TheNetwork().cached.Subscribe(this, &ChartboostMediator::OnLoaded);
  TheNetwork().failed_to_cache.Subscribe(this, &ChartboostMediator::OnFailed);
  TheNetwork().completed.Subscribe(this, &ChartboostMediator::OnRewardEarned);
  TheNetwork().closed.Subscribe(this, &ChartboostMediator::OnClosed);
  TheNetwork().dismissed.Subscribe(this, &ChartboostMediator::OnDismissRewardedVideo);
  RequestAll(serves);
}

void ChartboostMediator::Request(AdKind kind, const std::string& location) {
  AdLog::Detail("Requesting Chartboost {}... ({})", AdKindWord(kind), location);
  TheNetwork().Cache(kind, location);
}

void ChartboostMediator::OnLoaded(AdKind kind, const std::string& location) {
  AdLog::Detail("Chartboost {} has been loaded. ({})", AdKindWord(kind), location);
  AdReady(kind);
}

void ChartboostMediator::OnFailed(AdKind kind, const std::string& location, int error) {
  AdLog::DetailError("Chartboost {} failed to load ({}): {}", AdKindWord(kind), location, error);
  Retry(kind, location);
}

bool ChartboostMediator::CanShow(AdKind kind, const std::string& location) const {
  return TheNetwork().IsCached(kind, location);
}

void ChartboostMediator::Show(AdKind kind, const std::string& location) {
  if (!CanShow(kind, location)) {
    return AdLog::DetailError("Trying to show Chartboost {}, but it's not loaded! ({})", AdKindWord(kind), location);
  }
  AdLog::Detail("Showing Chartboost {}... ({})", AdKindWord(kind), location);
  // Set before the network shows the ad, so that its events pass the checks below. It is never
  // cleared, and a refused show leaves it as it was.
  has_shown_ = true;
  BeforeAdOpened();
  TheNetwork().Show(kind, location);
}

void ChartboostMediator::OnRewardEarned(const std::string& location) {
  if (!has_shown_) return;
  AdLog::Detail("Chartboost reward earned: {0} ({1})", reward_, location);
  RewardEarned(reward_);
}

void ChartboostMediator::OnClosed(AdKind kind, const std::string& location) {
  if (!has_shown_) return;
  // A dismissed video also arrives here as a rewarded close. It passes true although nothing was
  // earned; the payment comes only from OnRewardEarned.
  AfterAdClosed(kind == AdKind::Rewarded);
  RequestAgain(kind, location);
}

}  // namespace voidlark
