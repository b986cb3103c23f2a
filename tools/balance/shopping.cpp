/*
 * Picks the open upgrade of the first ship that costs the fewest coins in all, and buys it by
 * taps. Plan works backward from an offer: missing gems become gem packs, whose price adds to the
 * diamonds needed, and missing diamonds become packs paid for in coins. BuyUpgrades plans anew
 * after each purchase, because stock and offers have changed by then.
 */
#include "balance/shopping.h"

#include <optional>

#include "balance/first_ship.h"
#include "balance/pilot.h"
#include "foundation/balances.h"
#include "foundation/scene_names.h"
#include "garage/offers.h"
#include "platform/content/content.h"
#include "ship/ship_data.h"

namespace voidlark::balance {
namespace {

/// The shop's pack of diamonds that it buys: the second.
constexpr int kDiamondPack = 1;

struct Pack {
  int amount, price;

  // Rounds up to whole packs: 120 wanted with 10 in stock, in packs of 50, gives (110 + 49) / 50 =
  // 3. Enough in stock gives 0. `amount` must not be zero.
  int NeededFor(int wanted, int in_stock) const { return (std::max(wanted - in_stock, 0) + amount - 1) / amount; }
};

Pack PackOf(const Value& row) { return {row.At("amount").AsInt(), row.At("price").AsInt()}; }

/// One upgrade, with what must be fetched from the shop first.
struct Errand {
  /// Its row in the garage.
  std::string row;
  int diamond_packs = 0, gem_packs = 0;
  int coins = 0;
};

Errand Plan(std::string row, const Offer& offer) {
  const auto cost = [&](Resource resource) {
    const auto amount = std::ranges::find(offer.cost, resource, &Amount::resource);
    return amount == offer.cost.end() ? 0 : amount->count;
  };
  const Value shop = Content::Get().Data("tables/shop");
  const Pack gems = PackOf(shop["gems"]), diamonds = PackOf(shop["diamonds"].AsList()[kDiamondPack]);
  const int gem_packs = gems.NeededFor(cost(Resource::Gems), Balances::Gem(0));
  // Gem packs are paid for in diamonds: an offer of 5 diamonds that also needs two gem packs at 30
  // takes 65.
  const int diamond_packs = diamonds.NeededFor(cost(Resource::Diamonds) + gem_packs * gems.price, Balances::Diamonds());
  return {std::move(row), diamond_packs, gem_packs, cost(Resource::Coins) + diamond_packs * diamonds.price};
}

std::optional<Errand> Cheapest() {
  const shipData& ship = FirstShip();
  const std::pair<const char*, Offer> offers[] = {
      {"Power", PowerOffer(ship)}, {"Fire", FireOffer(ship)}, {"Stage", StageOffer(ship, shipData::kStageCount)}};
  std::optional<Errand> cheapest;
  for (const auto& [row, offer] : offers) {
    if (!offer.open()) continue;
    Errand errand = Plan(row, offer);
    // On a tie the earlier row stays, in the order Power, Fire, Stage.
    if (!cheapest || errand.coins < cheapest->coins) cheapest = std::move(errand);
  }
  return cheapest;
}

std::optional<Errand> Affordable() {
  const std::optional<Errand> errand = Cheapest();
  return errand && errand->coins <= Balances::Coins() ? errand : std::nullopt;
}

void VisitShop(Pilot& pilot, const Errand& errand) {
  pilot.Tap("CoinsButton");
  pilot.Tap("DiamondTabButton");
  // Diamonds come first, since the gem packs are paid for with them.
  for (int i = 0; i < errand.diamond_packs; ++i) pilot.Tap(fmt::format("DiamondPack{}/BuyButton", kDiamondPack));
  pilot.Tap("BoosterTabButton");
  for (int i = 0; i < errand.gem_packs; ++i) pilot.Tap("GemPack0/BuyButton");
  pilot.Tap("BackButton");
}

int UpgradesOwned() {
  const shipData& ship = FirstShip();
  return ship.shipPower + ship.fireLevel + ship.shipStage;
}

}  // namespace

void BuyUpgrades(Pilot& pilot) {
  if (!Affordable()) return;
  pilot.Tap("GarageButton");
  pilot.WaitForScene(scenes::kMain);
  while (const std::optional<Errand> errand = Affordable()) {
    const int owned = UpgradesOwned();
    if (errand->diamond_packs + errand->gem_packs > 0) VisitShop(pilot, *errand);
    pilot.Tap(errand->row + "/Offer/UpgradeButton");
    // Each upgrade raises the sum, so an equal sum means that nothing was sold. Without the throw,
    // the same errand would stay affordable and the loop could go on forever.
    if (UpgradesOwned() == owned) throw std::runtime_error("the garage did not sell " + errand->row);
  }
  pilot.GoToMap();
}

// False also when no upgrade is on sale at all.
bool SavingUp() { return Cheapest() && !Affordable(); }

}  // namespace voidlark::balance
