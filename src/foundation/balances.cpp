/*
 * Writes the player's stored amounts and fills in the first values of a new profile.
 * `StoreFirstStartDefaults` treats the presence of certain keys as the sign that a whole set was
 * stored before, so existing amounts are not reset. Its helpers change values without saving, and
 * one save at the end covers them all.
 */
#include "foundation/balances.h"

#include <algorithm>
#include <climits>

#include "foundation/cheats.h"

namespace voidlark {
namespace {

constexpr std::string_view kExperienceKey = "UserXP";

struct StartingStocks {
  int coins, other_currencies, start_ships, boosters;
};
constexpr StartingStocks kPlayerStocks{.coins = 1000, .other_currencies = 0, .start_ships = 0, .boosters = 1};
constexpr StartingStocks kDeveloperStocks{
    .coins = 5'000'000, .other_currencies = 1000, .start_ships = 10, .boosters = 100};

// A stored 0 counts as present, so a stock that was used up is not refilled at the next start.
void SetIfMissing(std::string_view key, int value) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
}

void StoreDailyDefaults() {
  // One key answers for all daily counters, which are written together below.
  if (!Prefs::HasKey(keys::kSurvivalWaves.total)) {
    for (const auto& [today, total] : keys::kDailyCounters) {
      Prefs::SetInt(today, 0);
      Prefs::SetInt(total, 0);
    }
    Prefs::SetString(keys::kDailyBossLevels, " ");
  }
  if (!Prefs::HasKey(keys::kGiantBossDamage)) {
    Prefs::SetInt(keys::kGiantBossDamage, 0);
    Prefs::SetString(keys::kGiantBossPreEvent, " ");
  }
}

// Overwrites without checking; the caller must have made sure that the profile has no currencies
// yet. The loot boxes start at 1 whichever stocks are given.
void StoreCurrencies(const StartingStocks& stocks) {
  Prefs::SetInt(keys::kCoins, stocks.coins);
  for (const auto box : {keys::kBlueLootBox, keys::kSilverLootBox, keys::kGoldLootBox}) Prefs::SetInt(box, 1);
  for (const auto currency : {keys::kCrystals, keys::kDiamonds, keys::kDroneCards, keys::kShieldCards}) {
    Prefs::SetInt(currency, stocks.other_currencies);
  }
  for (int kind = 0; kind < keys::kGemKinds; ++kind) Prefs::SetInt(keys::Gem(kind), stocks.other_currencies);
}

}  // namespace

void Balances::Set(std::string_view key, int amount) {
  Prefs::SetInt(key, amount);
  Prefs::Save();
}

// A sum too large to store stops at the limit instead of changing its sign.
void Balances::Add(std::string_view key, int amount) {
  // One operand is widened before the addition, so the sum itself cannot overflow: 2,147,483,000
  // plus 1,000 is stored as 2,147,483,647. Negative results are kept, so 0 minus 1 gives -1.
  Set(key, static_cast<int>(std::clamp<int64_t>(int64_t{Of(key)} + amount, INT_MIN, INT_MAX)));
}

void StoreFirstStartDefaults() {
  // `CheatsOn` is false until a `CheatManager` has woken, so the developer's stocks need that to
  // happen first.
  const StartingStocks& stocks = CheatsOn() ? kDeveloperStocks : kPlayerStocks;
  SetIfMissing(kExperienceKey, 0);
  StoreDailyDefaults();
  // The crystals key stands for all currencies. If it were written earlier on its own, the coins,
  // gems and loot boxes would get no first values.
  if (!Prefs::HasKey(keys::kCrystals)) StoreCurrencies(stocks);
  // The loop writes the very key that `ProfileHasStarted` looks for. Code that wants to know
  // whether this is a first start must therefore ask before this function runs.
  if (!ProfileHasStarted()) {
    for (int ship = 0; ship < keys::kStartShipKinds; ++ship)
      Prefs::SetInt(keys::StartShipStock(ship), stocks.start_ships);
  }
  for (const auto booster : {keys::kSuperPowerStock, keys::kExtraLifeStock, keys::kBulletStock, keys::kShieldStock,
                             keys::kBombStock, keys::kRetarderStock}) {
    SetIfMissing(booster, stocks.boosters);
  }
  SetIfMissing(keys::kAdCount, kDailyShopVideos);
  Prefs::Save();
}

bool ProfileHasStarted() { return Prefs::HasKey(keys::StartShipStock(1)); }

}  // namespace voidlark
