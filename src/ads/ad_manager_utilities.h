#pragma once

#include <functional>

#include "platform/scene/ref.h"

namespace voidlark {

/// How the screens show advertisements, without ever picking a network: the extra units of each provider in the
/// mediation record's order, then the default ones. Until the ads are ready, nothing can be shown.
class AdManagerUtilities {
 public:
  static constexpr bool UseLocalMediation = true;

  static bool CanShowInterstitialCustomOrder();
  /// Returns at once; the game is held behind the ad. Does nothing during the cool-down.
  static void ShowInterstitialCustomOrder();

  static bool CanShowRewardedCustomOrder();

  /// Shows a video for `owner` alone: whoever waited for an earlier one is forgotten. `earned` runs only if it is
  /// watched to its end, `closed` either way; each at most once, in either order, and only while the owner exists.
  /// False if there is no video, or an ad is up already.
  static bool ShowRewardedFor(Ref<Entity> owner, std::function<void(int amount)> earned,
                              std::function<void()> closed = {});
  /// `ShowRewardedFor(this, &shop::OnRewardEarned, &shop::OnVideoClosed)`
  template <class T>
  static bool ShowRewardedFor(T* owner, void (T::*earned)(int), void (T::*closed)()) {
    return ShowRewardedFor(owner, std::bind_front(earned, owner), std::bind_front(closed, owner));
  }
  /// A video that nobody waits for.
  static void ShowRewardedCustomOrder() { ShowRewardedFor(nullptr, {}); }
  /// Ends that owner's wait, as when its screen is hidden.
  static void StopWaiting(Ref<Entity> owner);
};

}  // namespace voidlark
