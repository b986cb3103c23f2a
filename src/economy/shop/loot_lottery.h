// The three colours of loot box, and what each may hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voidlark {

/// The numbers are stored, and are what content passes to the shop.
enum class BoxColor { Blue = 1, Silver, Gold };
inline constexpr BoxColor kBoxColors[] = {BoxColor::Blue, BoxColor::Silver, BoxColor::Gold};

/// "blue", "silver" or "gold".
std::string_view ColorName(BoxColor color);
/// The stock's key, which also names the colour's timer.
std::string_view StockKey(BoxColor color);
/// Holds the colour's number while its timer runs.
std::string TimerValueKey(BoxColor color);

/// One thing out of a box.
struct LootPrize {
  // The values of `index`: the two currencies, then six boosters, ten start ships and ten gems.
  static constexpr int kCoins = 0, kDiamonds = 1, kFirstBooster = 2, kFirstShip = 8, kFirstGem = 18, kCount = 28;

  int index = kCoins;
  int amount = 1;

  /// The stock that it adds to.
  std::string key() const;
  /// "2.000" for coins, "x1" for anything else.
  std::string caption() const;
};

/// Three, four and five prizes. None gives the slow-time booster, the first or the last start ship, or the last gem.
std::vector<LootPrize> blue_lottery();
std::vector<LootPrize> silver_lottery();
std::vector<LootPrize> gold_lottery();
std::vector<LootPrize> DrawLoot(BoxColor color);

}  // namespace voidlark
