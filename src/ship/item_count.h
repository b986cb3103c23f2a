#pragma once

#include <array>

namespace voidlark {

/// What the ship has picked up in this level.
struct itemCnt {
  int diamond = 0;
  int coin = 0;
  /// By gem index.
  std::array<int, 10> gems{};
  /// These two count pickups, whatever each was worth.
  int droneCard = 0;
  int shieldCard = 0;
};

}  // namespace voidlark
