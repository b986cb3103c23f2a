/*
 * Keeps one ad object for each kind and unit id. Request drops the old ad and loads another,
 * OnLoaded stores it and subscribes to its events, and the end of a show requests the unit again.
 * A failed load goes through Retry instead, which waits first.
 */
#include "ads/mediators/admob_mediator.h"

#include "ads/ad_log.h"
#include "ads/ad_settings.h"
#include "platform/services/services.h"

namespace voidlark {

AdmobMediator::AdmobMediator(const AdmobData& data, const std::string& interstitialID, const std::string& rewardedID)
    : Mediator("Admob", {{interstitialID, data.extraInterstitialIDs}, {rewardedID, data.extraRewardedIDs}}),
      appID(data.appID) {}

void AdmobMediator::Initialize(PerAdKind<bool> serves) {
  if (appID.empty()) return AdLog::DetailError("Trying to initialize Admob but the appID is not set!");
  AdLog::Detail("Initializing Admob...");
  // The units are requested from the callback, once the network has started.
  Services::Get().unit_ads->Start(this, [this, serves] { RequestAll(serves); });
}

void AdmobMediator::Request(AdKind kind, const std::string& id) {
  if (id.empty()) return AdLog::DetailError("Trying to load Admob {}, but the id is not set!", AdKindWord(kind));
  AdLog::Detail("Requesting Admob {}... ({})", AdKindWord(kind), id);
  // From here until a new ad arrives, CanShow is false for this unit, and it stays so if the load
  // fails.
  ads_[kind].erase(id);
  Services::Get().unit_ads->Load(kind, id, NewRequest(), this, [this, kind, id](Ad ad, const std::string& error) {
    if (ad) return OnLoaded(kind, id, ad);
    Log::Error("Admob {} failed to load: {} ({})", AdKindWord(kind), error, id);
    Retry(kind, id);
  });
}

void AdmobMediator::OnLoaded(AdKind kind, const std::string& id, const Ad& ad) {
  Log::Info("Admob {} has been loaded: ({})", AdKindWord(kind), id);
  ads_[kind][id] = ad;
  ad->rewarded.Subscribe(this, [this, id](double amount) {
    AdLog::Detail("Admob reward earned: {0} ({1})", amount, id);
    // The fraction is cut off, so 2.9 would pay 2.
    RewardEarned(static_cast<int>(amount));
  });
  ad->closed.Subscribe(this, [this, kind, id] {
    AfterAdClosed(kind == AdKind::Rewarded);
    RequestAgain(kind, id);
  });
  ad->failed_to_show.Subscribe(this, [this, kind, id](const std::string& error) {
    // BeforeAdOpened has already run, so a failed show must report an end as well. It passes false
    // even for a rewarded ad.
    AfterAdClosed(false);
    AdLog::Detail("Admob {} failed to show: {} ({})", AdKindWord(kind), error, id);
    RequestAgain(kind, id);
  });
  if (IsDefaultAd(kind, id)) AdReady(kind);
}

bool AdmobMediator::CanShow(AdKind kind, const std::string& id) const {
  const auto found = ads_[kind].find(id);
  // Finding an entry is not enough, because a shown ad stays in the map until its unit is
  // requested again.
  return found != ads_[kind].end() && found->second->CanShow();
}

void AdmobMediator::Show(AdKind kind, const std::string& id) {
  if (!CanShow(kind, id)) return AdLog::DetailError("Trying to show Admob {}, but it's not loaded!", AdKindWord(kind));
  AdLog::Detail("Showing Admob {}...", AdKindWord(kind));
  BeforeAdOpened();
  ads_[kind].at(id)->Show();
}

}  // namespace voidlark
