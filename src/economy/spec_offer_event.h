// The kinds of item that an offer, a boss or a prize can grant.
#pragma once

namespace voidlark {

// clang-format off
enum class specOfferEvent {
  firePower, superPower, extraLife, shield, bomb, retarder,
  gem1, gem2, gem3, gem4, gem5, gem6, gem7, gem8, gem9, gem10,
  autoGem,  ///< Gems of a random owned ship.
  coins, diamonds, blueLootBox, silverLootBox, goldLootBox, droneCard, shieldCard,
  ship01 = 100, ship02, ship03, ship04, ship05, ship06, ship07, ship08, ship09, ship10,
  shield01 = 200, shield02, shield03, shield04, shield05, shield06, shield07, shield08, shield09, shield10,
};
// clang-format on

}  // namespace voidlark
