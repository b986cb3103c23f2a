#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark::Pelloquin {

/// A few free coins at fixed intervals of the device's clock. It only keeps the time and draws the amount: whoever uses
/// it adds the coins.
class DailyRewardController1 : public Component {
 public:
  static inline Ref<DailyRewardController1> Instance;

  static void Describe(Type<DailyRewardController1>& type);

  /// For its user to read.
  bool disable = false;
  int rewardIntervalHours = 24, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
  int minRewardCoinValue = 5, maxRewardCoinValue = 20;

  /// Now, if none is stored.
  static DateTime NextRewardTime();
  static TimeSpan TimeUntilReward();
  static bool CanRewardNow() { return TimeUntilReward() <= TimeSpan(); }
  static void StoreNextRewardTime(DateTime time);

  int GetRandomRewardCoins() const;
  void ResetNextRewardTime() const;

 private:
  void Awake() override;
};

}  // namespace voidlark::Pelloquin
