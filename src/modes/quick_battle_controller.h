#pragma once

namespace voidlark {

/// The daily challenge's menu.
// TODO: only what the server clock writes is here.
class quickBattleController {
 public:
  /// Today on the server clock, Monday 1 to Sunday 7; 0 until the first refresh.
  static inline int actualDay = 0;
};

}  // namespace voidlark
