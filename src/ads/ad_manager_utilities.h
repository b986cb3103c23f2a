#pragma once

namespace voidlark {

/// Shows advertisements in the order that the mediation data prefers.
// TODO: comes with the ads. Until then there is never one to show.
class AdManagerUtilities {
 public:
  static constexpr bool UseLocalMediation = true;

  static bool CanShowRewardedCustomOrder() { return false; }
  static void ShowRewardedCustomOrder() {}
  static bool CanShowInterstitialCustomOrder() { return false; }
  static void ShowInterstitialCustomOrder() {}
};

}  // namespace voidlark
