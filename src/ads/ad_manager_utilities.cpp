/*
 * Chooses between extra and default units for the screens and ties a video's outcome to one owner.
 * The public methods first make sure that the ads are ready, which also guarantees the Instance
 * that the helpers dereference. Rewarded videos go through the record's providers and take the
 * first with a loadable extra unit, falling back on the default units. Interstitials use extra
 * units only when Chartboost heads their order. ShowRewardedFor subscribes its listeners before it
 * starts the video, so an early report is not missed.
 */
#include "ads/ad_manager_utilities.h"

#include <cctype>

#include "ads/ad_manager.h"

namespace voidlark {
namespace {

// Indexes into each provider's authored extra units, tried from left to right. Those past the end
// of a shorter list are passed over by CanShowExtra.
constexpr int kAdmobPriorities[] = {0, 1, 2};
constexpr int kChartboostPriorities[] = {0, 1};

using Priorities = std::span<const int>;

bool CanShowManaged(std::string_view provider, AdKind kind, Priorities priorities) {
  return AdManager::Instance->FindExtra(provider, kind, priorities) >= 0;
}

/// The first of those extra units that is loaded, or else a default unit of any network.
void ShowManaged(std::string_view provider, AdKind kind, Priorities priorities) {
  AdManager& ads = *AdManager::Instance;
  const int index = ads.FindExtra(provider, kind, priorities);
  if (index >= 0) return ads.ShowExtra(provider, kind, index);
  kind == AdKind::Rewarded ? ads.ShowRewarded() : ads.ShowInterstitial();
}

std::string Lowered(std::string name) {
  // The cast matters: std::tolower is undefined for a negative char other than EOF.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

/// Empty for a provider that the game has no network for.
Priorities PrioritiesOf(std::string_view provider) {
  // Compares exactly, so pass a name that has gone through Lowered.
  if (provider == kAdmob) return kAdmobPriorities;
  if (provider == kChartboost) return kChartboostPriorities;
  return {};
}

bool CanShowProviderManagedRewarded(const std::string& name) {
  const std::string provider = Lowered(name);
  // Only logs. The empty priorities then make FindExtra return -1, so the answer is false and the
  // search moves on to the next provider.
  if (PrioritiesOf(provider).empty()) Log::Error("Provider <{}> is not handled!", provider);
  return CanShowManaged(provider, AdKind::Rewarded, PrioritiesOf(provider));
}

void ShowProviderManagedRewarded(const std::string& name) {
  const std::string provider = Lowered(name);
  ShowManaged(provider, AdKind::Rewarded, PrioritiesOf(provider));
}

/// The first in the record's order that has a video at an extra unit, or null.
const std::string* FirstRewardedProvider() {
  const auto order = AdManager::Instance->ProviderOrder(AdKind::Rewarded);
  // The pointer leads into the record's own list and is good only until the record is replaced, so
  // use it at once.
  const auto found = std::ranges::find_if(order, &CanShowProviderManagedRewarded);
  return found == order.end() ? nullptr : &*found;
}

/// Only then do the interstitials use extra units.
bool ChartboostLeadsInterstitials() {
  const auto order = AdManager::Instance->ProviderOrder(AdKind::Interstitial);
  return !order.empty() && order.front() == kChartboost;
}

/// Makes `handler` the event's only listener, for one call.
template <class... Args>
void ListenOnce(Event<Args...>& event, Ref<Entity> owner, std::function<void(Args...)> handler) {
  // Clears even when there is no handler, so an earlier caller's listener cannot receive this
  // video's result.
  event.Clear();
  if (!handler) return;
  event.Subscribe(owner, [&event, owner, handler](Args... args) {
    // Unsubscribes before the call: a handler that asks for another video subscribes the same
    // owner again, and unsubscribing afterwards would remove that new listener.
    event.Unsubscribe(owner);
    handler(args...);
  });
}

}  // namespace

bool AdManagerUtilities::CanShowInterstitialCustomOrder() {
  if (!AdManager::AdsReady()) return false;
  if (!ChartboostLeadsInterstitials()) return AdManager::Instance->CanShowInterstitial();
  return CanShowManaged(kChartboost, AdKind::Interstitial, kChartboostPriorities);
}

void AdManagerUtilities::ShowInterstitialCustomOrder() {
  if (!AdManager::AdsReady()) return;
  if (!ChartboostLeadsInterstitials()) return AdManager::Instance->ShowInterstitial();
  ShowManaged(kChartboost, AdKind::Interstitial, kChartboostPriorities);
}

bool AdManagerUtilities::CanShowRewardedCustomOrder() {
  return AdManager::AdsReady() && (FirstRewardedProvider() || AdManager::Instance->CanShowRewarded());
}

bool AdManagerUtilities::ShowRewardedFor(Ref<Entity> owner, std::function<void(int)> earned,
                                         std::function<void()> closed) {
  // Checked before the events are touched, so a refused request leaves whoever is already waiting
  // in place.
  if (AdManager::IsShowingAd() || !CanShowRewardedCustomOrder()) return false;
  AdManager& ads = *AdManager::Instance;
  ListenOnce(ads.OnRewardEarnedEvent, owner, std::move(earned));
  ListenOnce(ads.OnRewardedClosedEvent, owner, std::move(closed));
  if (const std::string* provider = FirstRewardedProvider()) {
    ShowProviderManagedRewarded(*provider);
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
