#pragma once

#include <array>

#include "foundation/profile_keys.h"

namespace voidlark::keys {

/// In the order in which loot boxes and the calendar number the boosters.
inline constexpr std::array kBoosterStocks{kBulletStock, kSuperPowerStock, kExtraLifeStock,
                                           kShieldStock, kBombStock,       kRetarderStock};

}  // namespace voidlark::keys
