/*
 * Holds what the mediators share: which units to load, when to load them again, and the reports to
 * the ad manager. First loads come from RequestAll; later ones, at once or after a wait, pass
 * through RequestAgain.
 */
#include "ads/mediators/mediator.h"

#include "ads/ad_manager.h"
#include "platform/core/enum_names.h"

namespace voidlark {

void Mediator::RequestAll(PerAdKind<bool> serves) {
  // Kept for RequestAgain, which tests it long after this call.
  serves_ = serves;
  for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    if (!serves[kind]) continue;
    Request(kind, units_[kind].standard);
    for (const std::string& extra : units_[kind].extras) {
      // An extra equal to the default would request the same unit twice, so it is logged and
      // skipped.
      if (IsDefaultAd(kind, extra)) {
        Log::Error("{}Mediator: {} id {} can not be used as extra id because it matches the default id!", name_,
                   EnumName(kind), extra);
      } else {
        Request(kind, extra);
      }
    }
  }
}

void Mediator::RequestAgain(AdKind kind, const std::string& unit) {
  if (serves_[kind] && AdManager::Instance->IsValidMediator(*this)) Request(kind, unit);
}

void Mediator::Retry(AdKind kind, const std::string& unit) {
  AdManager::Instance->QueueRoutine(RetryRoutine(this, kind, unit));
}

// The unit is taken by value, since the caller's string may be gone after the wait. The Ref turns
// the retry into nothing if the mediator has ended.
Routine Mediator::RetryRoutine(Ref<Mediator> mediator, AdKind kind, std::string unit) {
  co_await RealSeconds(AdManager::retryInterval);
  if (mediator) mediator->RequestAgain(kind, unit);
}

void Mediator::AdReady(AdKind kind) { AdManager::Instance->OnAdLoaded(*this, kind); }

void Mediator::BeforeAdOpened() { AdManager::Instance->OnAdShowing(*this); }

void Mediator::AfterAdClosed(bool isRewarded) { AdManager::Instance->OnAdClosing(*this, isRewarded); }

void Mediator::RewardEarned(int amount) { AdManager::Instance->EarnReward(*this, amount); }

}  // namespace voidlark
