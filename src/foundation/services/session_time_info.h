#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Counts the calendar days on which the game was opened, by the device's clock, and reports each new one.
class SessionTimeInfo : public Component {
 public:
  static constexpr int NotLaunchedDays = -1;

  static int DaysPlayed();
  static DateTime Today() { return DateTime::Now(); }
  /// The zero date before the first launch.
  static DateTime FirstLaunchDate();
  /// When the count last grew.
  static DateTime LastLaunchDate();
  static TimeSpan TimeSinceFirstLaunch() { return Today() - FirstLaunchDate(); }
  static TimeSpan TimeSinceLastLaunch() { return Today() - LastLaunchDate(); }
  static bool IsNewDay(DateTime originalDate, DateTime nextDate) { return originalDate.date() < nextDate.date(); }

  static void Initialize();

 private:
  void Awake() override { Initialize(); }
  void OnFocus(bool focused) override {
    if (focused) Initialize();
  }
};

}  // namespace voidlark
