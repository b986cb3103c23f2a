// What a pickup gives: the values of `MoveItem::valueItem`.
#pragma once

#include <optional>

#include "ship/ship_change.h"

namespace voidlark::pickup_code {

// Ships are 0 to 2, 5 to 9, 15 and 16; drones 17 to 26; the ship's own shields 27 to 36.
inline constexpr int kPower = 3;
inline constexpr int kSuperPower = 4;
inline constexpr int kShieldBooster = 10;
inline constexpr int kBombBooster = 11;
inline constexpr int kRandomGem = 14;
inline constexpr int kLastShield = 36;
inline constexpr int kStage = 100;
inline constexpr int kNextStage = 101;
inline constexpr int kChosenGem = 200;
inline constexpr int kShipAndSkin = 300;

/// The code that the ship knows a pickup by, if the ship applies it. Its own list lacks the two powers.
constexpr std::optional<int> ShipCode(int code) {
  if (code >= 0 && code < kPower) return code;
  if (code > kSuperPower && code <= kLastShield) return code - 2;
  if (code == ship_change::kDroneCards || code == ship_change::kShieldCards) return code;
  if (code == kChosenGem) return ship_change::kGem;
  return {};
}

}  // namespace voidlark::pickup_code
