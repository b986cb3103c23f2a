#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class DailyRewardGUI;

/// The calendar of daily login rewards. One falls due each day, at the time of day at which the game was first opened;
/// days that were missed are not made up.
class DailyRewardManager : public Component {
 public:
  static constexpr int kDays = 28;

  static inline Ref<DailyRewardManager> Instance;
  /// For developers: a day lasts one minute.
  static inline bool debug_1MinTest = false;

  static void Describe(Type<DailyRewardManager>& type);

  Ref<DailyRewardGUI> gui;

  /// The menu is up and the server's time is known.
  static bool IsInitialized();
  /// Ever, not in this round of the calendar.
  static int RewardsCollected();
  static int NextRewardIndex() { return RewardsCollected() % kDays; }
  static DateTime NextCollectTime();
  static bool NextCollectTimeExists();
  /// Never negative.
  static TimeSpan NextCollectTimeLeft();
  static bool RewardDue() { return NextCollectTimeExists() && NextCollectTimeLeft() == TimeSpan(); }
  static TimeSpan RewardTimeOfDay();
  static TimeSpan OneDay() { return debug_1MinTest ? TimeSpan(0, 1, 0) : TimeSpan(24, 0, 0); }

  /// Counts a reward and schedules the next. Call it in the frame of the grant, so that both are stored together.
  static void OnRewardCollected();

  static void SetCollectDate(DateTime date);
  // For the developer.
  static void IncrementCollectDay() { SetCollectDate(NextCollectTime() + OneDay()); }
  static void DecrementCollectDay() { SetCollectDate(NextCollectTime() - OneDay()); }

 private:
  void Awake() override;
  Routine Initialize();
  void OnInitialized();
};

}  // namespace voidlark
