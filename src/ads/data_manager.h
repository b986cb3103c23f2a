#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Keeps three counters about ads in the profile, and announces each change. Nothing limits their values.
class DataManager : public Component {
 public:
  static void Describe(Type<DataManager>& type);

  static inline Ref<DataManager> Instance;
  static inline Event<int> FreeAdNumberUpdated, intCheckForAdsUpdated, IntAdsUpdated;

  int initialFreeAdNumber = 10, initialcheckads = 0, initialintads = 0;
  int FreeAdNumber = 0, intCheckForAds = 0, IntAds = 0;

  /// Reads the counters from the profile.
  void ResetFreeAds();
  void AddFreeAdNumber(int amount);
  void AddCheckForADS(int amount);
  void AddIntAds(int amount);
  void RemoveFreeAdNumber(int amount) { AddFreeAdNumber(-amount); }
  void RemoveCheckForADS(int amount) { AddCheckForADS(-amount); }
  void RemoveIntAds(int amount) { AddIntAds(-amount); }

 private:
  void Awake() override;
  void Start() override { ResetFreeAds(); }
};

}  // namespace voidlark
