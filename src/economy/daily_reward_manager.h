#pragma once

namespace voidlark {

/// The calendar of daily login rewards.
// TODO: only what the server clock reads is here.
class DailyRewardManager {
 public:
  /// For developers: a day lasts one minute.
  static inline bool debug_1MinTest = false;
};

}  // namespace voidlark
