/*
 * Guards the shop's numbers: the odds of the loot boxes, the balance of its prices, and the text
 * in which prices are shown. The odds are measured by drawing many boxes and comparing the shares
 * with the expected tables. The price test first finds what a diamond and a coin are worth, then
 * values boxes from the draws, and last checks the offers with those values, so its three steps
 * depend on their order.
 */
#include <numeric>

#include "economy/shop/loot_lottery.h"
#include "economy/shop/price_text.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

constexpr int kDraws = 40000;

/// The share of the draws in which a slot holds each prize; boosters, ships and gems by the first of their kind.
using Odds = std::map<std::pair<int, int>, double>;
constexpr int kCoins = LootPrize::kCoins, kDiamonds = LootPrize::kDiamonds, kBooster = LootPrize::kFirstBooster,
              kShip = LootPrize::kFirstShip, kGem = LootPrize::kFirstGem;

// Relies on the prize indexes running coins, diamonds, boosters, ships, gems. The min leaves coins
// and diamonds as they are and folds the boosters into the first one.
int KindOf(int index) { return index >= kGem ? kGem : index >= kShip ? kShip : std::min(index, kBooster); }

TEST(LootLottery, OddsMatchTheTablesAndFourPrizesNeverCome) {
  const Odds item{{{kGem, 1}, 0.5}, {{kBooster, 1}, 0.5}};
  const Odds gold{{{kGem, 1}, 0.5}, {{kDiamonds, 2}, 0.25}, {{kCoins, 5000}, 0.25}};
  const std::pair<BoxColor, std::vector<Odds>> boxes[] = {
      {BoxColor::Blue,
       {Odds{{{kCoins, 2000}, 0.5}, {{kDiamonds, 1}, 0.5}}, Odds{{{kBooster, 1}, 1.0}}, Odds{{{kShip, 1}, 1.0}}}},
      {BoxColor::Silver,
       {Odds{{{kCoins, 5000}, 0.5}, {{kDiamonds, 2}, 0.5}}, item, item,
        Odds{{{kCoins, 2000}, 0.33}, {{kDiamonds, 1}, 0.34}, {{kBooster, 1}, 0.33}}}},
      {BoxColor::Gold, {gold, gold, gold, gold, gold}}};
  // A fixed seed makes the draws repeat, so a run can't fail by mere chance.
  Random::Seed(7);
  std::set<std::string> never;
  // Starts with the key of each prize and loses those that are drawn, so what is left at the end
  // has come from no box of any colour.
  for (int index = 0; index < LootPrize::kCount; ++index) never.insert(LootPrize{index}.key());
  for (const auto& [color, table] : boxes) {
    std::vector<Odds> seen(table.size());
    for (int draw = 0; draw < kDraws; ++draw) {
      const std::vector<LootPrize> loot = DrawLoot(color);
      ASSERT_EQ(loot.size(), table.size());
      for (size_t slot = 0; slot < loot.size(); ++slot) {
        seen[slot][{KindOf(loot[slot].index), loot[slot].amount}] += 1.0 / kDraws;
        never.erase(loot[slot].key());
      }
    }
    for (size_t slot = 0; slot < table.size(); ++slot) {
      // Equal sizes show that no unexpected prize turned up. This must come before the loop, whose
      // lookup in seen would insert a missing prize and so change the size.
      EXPECT_EQ(seen[slot].size(), table[slot].size());
      for (const auto& [prize, share] : table[slot]) {
        EXPECT_NEAR(seen[slot][prize], share, 0.008) << ColorName(color) << " slot " << slot;
      }
    }
  }
  EXPECT_THAT(never, testing::UnorderedElementsAre("Inventory_Retarder", "Inventory_startShip0", "Inventory_startShip9",
                                                   "gem9"));
}

using ShopTest = EngineTest;

// Coins are valued at the best rate at which they buy diamonds, and a box at the most that a lucky opening holds. If no
// trade gains at that rate, no round of trades can, however lucky: boosters, gems, cards and the fleet are never sold.
TEST_F(ShopTest, NoTradeReturnsMoreThanItCosts) {
  const Value& sale = Content::Get().Data("tables/shop");
  double coins_per_diamond = std::numeric_limits<double>::max();
  for (const Value& pack : sale["diamonds"].AsList()) {
    // The lowest price per diamond is the best rate for the player, and so the strictest one to
    // test against.
    coins_per_diamond = std::min(coins_per_diamond, pack["price"].AsInt() / double(pack["amount"].AsInt()));
  }
  for (const Value& pack : sale["coins"].AsList()) {
    // The coins in a pack must cost less than the diamonds paid for it would, or buying coins and
    // changing them back would yield a profit.
    EXPECT_LT(pack["amount"].AsInt(), pack["price"].AsInt() * coins_per_diamond);
    // priceFormat returns an empty text for amounts outside its range, which would leave the pack
    // without a label.
    EXPECT_NE(priceFormat(std::to_string(pack["amount"].AsInt())), "");
  }

  Random::Seed(7);
  // Values are counted in diamonds, and the keys match the item names used in the deals.
  std::map<std::string, double> worth{{"diamonds", 1}, {"coins", 1 / coins_per_diamond}};
  for (const BoxColor color : kBoxColors) {
    std::vector<double> most;
    for (int draw = 0; draw < kDraws; ++draw) {
      const std::vector<LootPrize> loot = DrawLoot(color);
      most.resize(loot.size());
      for (size_t slot = 0; slot < loot.size(); ++slot) {
        const int index = loot[slot].index;
        if (index <= kDiamonds) {
          // Keeps the best prize seen in each slot, not the average. The sum over the slots is
          // then at least as much as any single drawn box held.
          most[slot] = std::max(most[slot], loot[slot].amount * worth[index == kCoins ? "coins" : "diamonds"]);
        }
      }
    }
    // A reference into the map: the sum stored through it lets the deals below value boxes as
    // well.
    double& box = worth[std::string(StockKey(color))];
    box = std::accumulate(most.begin(), most.end(), 0.0);
    const Value& row = sale["boxes"].AsList()[static_cast<int>(color) - 1];
    EXPECT_LT(box, row["price"].AsInt()) << ColorName(color);
    // The pack holds three boxes and has a price of its own.
    EXPECT_LT(3 * box, row["pack"].AsInt()) << ColorName(color);
  }

  const Value& offers = Content::Get().Data("tables/offers");
  for (const auto& [key, deal] : offers["deals"].AsMap()) {
    double total = 0;
    for (const Value& loot : deal["loot"].AsList()) {
      const auto found = worth.find(loot["item"].AsText());
      // An item without a worth can't be turned back into diamonds, so it adds nothing.
      if (found != worth.end()) total += found->second * loot["amount"].AsInt();
    }
    EXPECT_LT(total, deal["price"].AsInt()) << key;
  }
}

TEST(PriceText, FormatsAmountsAndFormerPrices) {
  // priceFormat groups thousands from 1000 up to seven digits. convOldPrice raises a price by 2.5,
  // as 50 to 125, and needs a space between amount and currency, so "$50" stays as it is.
  // GetMultipliedPrice turns 0.99 times 3, which is 2.97, into 2.99, and returns a text without a
  // currency unchanged.
  const std::pair<std::string, const char*> rows[] = {{priceFormat("500"), ""},
                                                      {priceFormat("1000"), "1.000"},
                                                      {priceFormat("1000000"), "1.000.000"},
                                                      {priceFormat("10000000"), ""},
                                                      {convOldPrice("1,99 €"), "4,99 €"},
                                                      {convOldPrice("1 200 Ft"), "3000 Ft"},
                                                      {convOldPrice("$ 50"), "$ 125"},
                                                      {convOldPrice("$50"), "$50"},
                                                      {GetMultipliedPrice("$0.99", 3), "$2.99"},
                                                      {GetMultipliedPrice("0,99 €", 3, ","), "2,99 €"},
                                                      {GetMultipliedPrice("150.00", 3), "150.00"},
                                                      {GetMultipliedPrice("12", 3), "12"}};
  for (const auto& [text, expected] : rows) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace voidlark
