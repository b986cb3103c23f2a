// The codes of `Player::ChangeStypeGun`. Those that are marked take `Player::itemX`.
#pragma once

namespace voidlark::ship_change {

inline constexpr int kShieldBooster = 8;
inline constexpr int kBombBooster = 9;
inline constexpr int kCoins = 10;     ///< the amount
inline constexpr int kDiamonds = 11;  ///< the amount
inline constexpr int kGem = 12;       ///< which gem
/// Ships 0 to 7 are their own codes; the last two follow from here.
inline constexpr int kShip8 = 13;
inline constexpr int kFirstDrone = 15;
inline constexpr int kFirstShield = 25;
inline constexpr int kCompanionKinds = 10;
inline constexpr int kSkin = 40;         ///< which skin
inline constexpr int kDroneCards = 66;   ///< the amount
inline constexpr int kShieldCards = 67;  ///< the amount

/// The ship that a code switches to, or -1.
constexpr int ShipOf(int code) {
  if (code == kShip8 || code == kShip8 + 1) return code - kShip8 + 8;
  return code >= 0 && code < 8 ? code : -1;
}

}  // namespace voidlark::ship_change
