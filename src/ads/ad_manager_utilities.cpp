#include "ads/ad_manager_utilities.h"

#include <cctype>
#include <optional>

#include "ads/ad_manager.h"

namespace voidlark {
namespace {

constexpr int kAdmobPriorities[] = {0, 1, 2};
constexpr int kChartboostPriorities[] = {0, 1};

struct ExtraUnit {
  std::string provider;
  int index;
};

std::optional<ExtraUnit> FindExtraRewarded() {
  const AdManager& ads = *AdManager::Instance;
  for (std::string provider : ads.ProviderOrder(AdKind::Rewarded)) {
    for (char& letter : provider) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    int index = -1;
    if (provider == kAdmob) {
      index = ads.FindExtra(provider, AdKind::Rewarded, kAdmobPriorities);
    } else if (provider == kChartboost) {
      index = ads.FindExtra(provider, AdKind::Rewarded, kChartboostPriorities);
    } else {
      Log::Error("Provider <{}> is not handled!", provider);
    }
    if (index >= 0) return ExtraUnit{provider, index};
  }
  return std::nullopt;
}

/// Only then do the interstitials use extra units.
bool ChartboostLeadsInterstitials() {
  const auto order = AdManager::Instance->ProviderOrder(AdKind::Interstitial);
  return !order.empty() && order.front() == kChartboost;
}

int FindExtraInterstitial() {
  return AdManager::Instance->FindExtra(kChartboost, AdKind::Interstitial, kChartboostPriorities);
}

/// Makes `handler` the event's only listener, for one call.
template <class... Args>
void ListenOnce(Event<Args...>& event, Ref<Entity> owner, std::function<void(Args...)> handler) {
  event.Clear();
  if (!handler) return;
  event.Subscribe(owner, [&event, owner, handler](Args... args) {
    event.Unsubscribe(owner);
    handler(args...);
  });
}

}  // namespace

bool AdManagerUtilities::CanShowInterstitialCustomOrder() {
  if (!AdManager::AdsReady()) return false;
  return ChartboostLeadsInterstitials() ? FindExtraInterstitial() >= 0 : AdManager::Instance->CanShowInterstitial();
}

void AdManagerUtilities::ShowInterstitialCustomOrder() {
  if (!AdManager::AdsReady()) return;
  const int index = ChartboostLeadsInterstitials() ? FindExtraInterstitial() : -1;
  if (index < 0) return AdManager::Instance->ShowInterstitial();
  AdManager::Instance->ShowExtra(kChartboost, AdKind::Interstitial, index);
}

bool AdManagerUtilities::CanShowRewardedCustomOrder() {
  return AdManager::AdsReady() && (FindExtraRewarded() || AdManager::Instance->CanShowRewarded());
}

bool AdManagerUtilities::ShowRewardedFor(Ref<Entity> owner, std::function<void(int)> earned,
                                         std::function<void()> closed) {
  if (AdManager::IsShowingAd() || !CanShowRewardedCustomOrder()) return false;
  AdManager& ads = *AdManager::Instance;
  ListenOnce(ads.OnRewardEarnedEvent, owner, std::move(earned));
  ListenOnce(ads.OnRewardedClosedEvent, owner, std::move(closed));
  if (const auto extra = FindExtraRewarded()) {
    ads.ShowExtra(extra->provider, AdKind::Rewarded, extra->index);
  } else {
    ads.ShowRewarded();
  }
  return true;
}

void AdManagerUtilities::StopWaiting(Ref<Entity> owner) {
  if (!AdManager::Instance) return;
  AdManager::Instance->OnRewardEarnedEvent.Unsubscribe(owner);
  AdManager::Instance->OnRewardedClosedEvent.Unsubscribe(owner);
}

}  // namespace voidlark
