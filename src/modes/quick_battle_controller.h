#pragma once

#include <string>

namespace voidlark {

/// The daily challenge's menu.
// TODO: only what the server clock and the result screens use is here.
class quickBattleController {
 public:
  /// Today on the server clock, Monday 1 to Sunday 7; 0 until the first refresh.
  static inline int actualDay = 0;
  /// The title of the battle being played.
  static inline std::string actualHeader;
};

}  // namespace voidlark
