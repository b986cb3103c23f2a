// Which ad the ad manager may show, and from whom.
#include "ads/ad_manager.h"
#include "foundation/game_state.h"
#include "foundation/services/database.h"
#include "platform/core/enum_names.h"
#include "platform/storage/prefs.h"

namespace voidlark {

Mediator* AdManager::GetMediator(std::string_view provider) const {
  const auto found = std::ranges::find(mediators, provider, &Mediator::Provider);
  return found == mediators.end() ? nullptr : found->get();
}

void AdManager::OnAdLoaded(Mediator& mediator, AdKind kind) {
  // A replaced mediator shares its successor's provider name but not its address, so its late
  // reports are dropped. The count keeps one entry for each mediator.
  if (IsValidMediator(mediator) && std::ranges::count(ready[kind], Ref<Mediator>(mediator)) == 0) {
    ready[kind].emplace_back(mediator);
  }
}

void AdManager::ResetInterstitialTime() {
  // Without a record the remaining time stays as it is.
  if (mediationData) interstitialTimeLeft = static_cast<float>(Database::GetInt(Database::KeyInterstitialTimer));
}

bool AdManager::Allows(AdKind kind) const {
  // Rewarded videos ignore both the cool-down and the purchase; only adsEnabled stops them.
  return adsEnabled && (kind == AdKind::Rewarded || (IsInterstitialTimeUp() && !Prefs::HasKey(kPurchaseKey)));
}

// The network has the last word: an offer of a video that has since gone would be a button that does nothing.
Mediator* AdManager::FirstReady(AdKind kind) const {
  if (!Allows(kind)) return nullptr;
  for (const std::string& provider : ProviderOrder(kind)) {
    Mediator* mediator = GetMediator(provider);
    // A listed provider may have no mediator here, and is then passed over. The ready list speaks
    // for the default unit alone.
    if (mediator && std::ranges::count(ready[kind], Ref<Mediator>(mediator)) > 0 &&
        mediator->CanShow(kind, mediator->units(kind).standard)) {
      return mediator;
    }
  }
  return nullptr;
}

void AdManager::ShowDefault(AdKind kind) {
  Mediator* mediator = FirstReady(kind);
  if (!mediator) return;
  if (kind == AdKind::Interstitial) {
    Log::Info("State: {} PreState: {}", EnumName(CurrentGameState()), EnumName(PreGameState()));
  }
  AdLog::Detail("Trying to show {}...", AdKindWord(kind));
  const std::string_view word = kind == AdKind::Rewarded ? "Rewarded" : "interstitial";
  AdLog::Either(fmt::format("Showing {}...", word), fmt::format("Showing {} {}...", mediator->Provider(), word));
  Show(*mediator, kind, mediator->units(kind).standard);
}

bool AdManager::CanShowExtra(std::string_view provider, AdKind kind, int index) const {
  const Mediator* mediator = GetMediator(provider);
  if (!mediator || !Allows(kind)) return false;
  const std::vector<std::string>& extras = mediator->units(kind).extras;
  // The range is checked before the element is read: with two extras, 0 and 1 can pass and 2 is
  // false. Extras skip the ready list and rely on CanShow.
  return index >= 0 && index < std::ssize(extras) && mediator->CanShow(kind, extras[index]);
}

int AdManager::FindExtra(std::string_view provider, AdKind kind, std::span<const int> priorities) const {
  // Yields the unit's index, not its position in priorities: for {2, 0} with only unit 0 loaded,
  // the result is 0.
  const auto found = std::ranges::find_if(priorities, [&](int index) { return CanShowExtra(provider, kind, index); });
  return found == priorities.end() ? -1 : *found;
}

void AdManager::ShowExtra(std::string_view provider, AdKind kind, int index) {
  if (!CanShowExtra(provider, kind, index)) return;
  // Not null, because CanShowExtra has just found this mediator.
  Mediator& mediator = *GetMediator(provider);
  const std::string& unit = mediator.units(kind).extras[index];
  AdLog::Detail("Trying to show {} {}... ({})", provider, AdKindWord(kind), unit);
  Show(mediator, kind, unit);
}

void AdManager::Show(Mediator& mediator, AdKind kind, const std::string& unit) {
  // Tests onScreen, not isShowingAd, so an ad that has paid but not closed still blocks the next.
  if (onScreen) return;
  // After its default ad the mediator must report a new one loaded; showing an extra unit leaves
  // the mark in place.
  if (mediator.IsDefaultAd(kind, unit)) std::erase(ready[kind], Ref<Mediator>(mediator));
  // Set before the network is called, since OnAdClosing compares it and raises the close event
  // only for a match.
  lastShown[kind] = mediator;
  mediator.Show(kind, unit);
  if (kind == AdKind::Interstitial || rewardedResetsInterstitial) ResetInterstitialTime();
}

}  // namespace voidlark
