#pragma once

#include <string>

namespace voidlark {

/// The cooldowns of the boss fights, stored by name.
// TODO: comes with the boss mode, as a base of `setup`. Until then none ever runs.
class BossTimers {
 public:
  static void saveBossTimer(const std::string& /*name*/) {}
  /// Whether it is still running.
  static bool loadBossTimer(const std::string& /*name*/) { return false; }
};

}  // namespace voidlark
