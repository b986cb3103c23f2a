/*
 * Draws the contents of a loot box and translates each prize into a balance key and a caption. A
 * prize is an index into one continuous range of currencies, boosters, ships and gems, plus an
 * amount. DrawLoot picks the lottery by colour; no balance changes here, so the caller has to add
 * each amount under the prize's key.
 */
#include "economy/shop/loot_lottery.h"

#include "economy/booster_stocks.h"
#include "economy/shop/price_text.h"
#include "platform/core/random.h"

namespace voidlark {
namespace {

// Gives 0 to 99, as the upper bound is excluded, so a test for less than 50 takes half of the
// rolls.
int Percent() { return Random::Range(0, 100); }

LootPrize Coins(int amount) { return {LootPrize::kCoins, amount}; }
LootPrize Diamonds(int amount) { return {LootPrize::kDiamonds, amount}; }
// The upper bound is excluded here too: boosters come out as 2 to 6, ships as 9 to 16 and gems as
// 18 to 26, each with the default amount of 1.
LootPrize AnyBooster() { return {Random::Range(LootPrize::kFirstBooster, LootPrize::kFirstShip - 1)}; }
LootPrize AnyShip() { return {Random::Range(LootPrize::kFirstShip + 1, LootPrize::kFirstGem - 1)}; }
LootPrize AnyGem() { return {Random::Range(LootPrize::kFirstGem, LootPrize::kCount - 1)}; }

// Colours count from 1 and the arrays from 0. A zero wraps to a huge index, which at() rejects by
// throwing.
size_t IndexOf(BoxColor color) { return static_cast<size_t>(color) - 1; }

}  // namespace

std::string_view ColorName(BoxColor color) { return std::array{"blue", "silver", "gold"}.at(IndexOf(color)); }

std::string_view StockKey(BoxColor color) {
  return std::array{keys::kBlueLootBox, keys::kSilverLootBox, keys::kGoldLootBox}.at(IndexOf(color));
}

std::string TimerValueKey(BoxColor color) { return fmt::format("{}_Value", StockKey(color)); }

// Tests the groups from the top down, so the first match is the right one. Index 20 is gem 2, and
// index 10 is start ship 2.
std::string LootPrize::key() const {
  if (index >= kFirstGem) return keys::Gem(index - kFirstGem);
  if (index >= kFirstShip) return keys::StartShipStock(index - kFirstShip);
  if (index >= kFirstBooster) return std::string(keys::kBoosterStocks.at(index - kFirstBooster));
  return std::string(index == kCoins ? keys::kCoins : keys::kDiamonds);
}

std::string LootPrize::caption() const {
  return index == kCoins ? priceFormat(std::to_string(amount)) : fmt::format("x{}", amount);
}

std::vector<LootPrize> blue_lottery() { return {Percent() < 50 ? Coins(2000) : Diamonds(1), AnyBooster(), AnyShip()}; }

std::vector<LootPrize> silver_lottery() {
  const auto item = [] { return Percent() < 50 ? AnyGem() : AnyBooster(); };
  // Splits the rolls 33, 34 and 33: 0 to 32 gives coins, 33 to 66 diamonds, the rest a booster.
  const auto bonus = [](int roll) { return roll <= 32 ? Coins(2000) : roll <= 66 ? Diamonds(1) : AnyBooster(); };
  return {Percent() < 50 ? Coins(5000) : Diamonds(2), item(), item(), bonus(Percent())};
}

std::vector<LootPrize> gold_lottery() {
  std::vector<LootPrize> prizes(5);
  for (LootPrize& prize : prizes) {
    const int roll = Percent();
    prize = roll < 50 ? AnyGem() : roll < 75 ? Diamonds(2) : Coins(5000);
  }
  return prizes;
}

std::vector<LootPrize> DrawLoot(BoxColor color) {
  return std::array{blue_lottery, silver_lottery, gold_lottery}.at(IndexOf(color))();
}

}  // namespace voidlark
