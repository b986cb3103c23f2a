#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Serves the advertisements. TODO: build it; until then there is never an instance.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> Instance;
  static bool AdsReady() { return false; }

  bool isShowingAd = false;

  bool CanShowRewarded() const { return false; }
  bool CanShowExtraAdmobInterstitial(int /*index*/) const { return false; }
  void ShowExtraAdmobInterstitial(int /*index*/) {}
};

}  // namespace voidlark
