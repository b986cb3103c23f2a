#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace voidlark {

/// The cooldowns of the boss fights, each stored under its name as the calendar parts of its end.
class BossTimers {
 public:
  /// The giant's cooldown, and the count of its starts since the last one.
  static constexpr char kGiantCooldown[] = "giantBOSS__normal";
  static constexpr char kGiantStartsKey[] = "giantBossStart";
  static constexpr int kPlainGiantStarts = 3;

  static void saveBossTimer(const std::string& name);
  /// Whether it is still running.
  static bool loadBossTimer(const std::string& name);
  /// The zero date if none is stored, or one that does not exist.
  static DateTime StopTime(const std::string& name);
};

}  // namespace voidlark
