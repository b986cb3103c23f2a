/*
 * Turns the price tables of a record and the player's progress into offers. Each offer function
 * first rules out what is sold out, then lists the possible currencies and lets Costing drop those
 * that are not charged. Price and gate are fixed when the offer is made, but the balances are read
 * at each check, so an offer may become available later. Pay takes the cost and nothing else:
 * granting the goods is up to the caller.
 */
#include "garage/offers.h"

#include <algorithm>

#include "foundation/balances.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark {
namespace {

using enum Resource;

struct ResourceInfo {
  std::string key, title, icon;
};

ResourceInfo InfoOf(const Amount& amount) {
  const auto plain = [](std::string_view key, const char* title, const char* icon) {
    return ResourceInfo{std::string(key), title, icon};
  };
  switch (amount.resource) {
    case Coins: return plain(keys::kCoins, "Coins", "icons/coin");
    case Diamonds: return plain(keys::kDiamonds, "Diamonds", "icons/diamond");
    case Crystals: return plain(keys::kCrystals, "Crystals", "icons/crystal");
    case DroneCards: return plain(keys::kDroneCards, "Drone Card", "icons/drone_card");
    case ShieldCards: return plain(keys::kShieldCards, "Shield Card", "icons/shield_card");
    case Gems: break;
  }
  // The title counts from 1, the key and icon from 0: gem 2 is titled Gem3 and uses icons/gem2.
  return {keys::Gem(amount.gem), fmt::format("Gem{}", amount.gem + 1), fmt::format("icons/gem{}", amount.gem)};
}

Offer Costing(std::vector<Amount> cost, int gate = 0) {
  // If nothing remains, the cost is empty and an open offer is available for free.
  std::erase_if(cost, [](const Amount& amount) { return amount.count <= 0; });
  return {.cost = std::move(cost), .gate = gate};
}

int LevelsCompleted() { return Prefs::GetInt(keys::kLevelCompleted); }

/// The lock system clears a step's gate as the menu opens. One that is still there gives way a level later, but never
/// a drone's.
int StepGate(const shipData& item, int gate) { return !item.isDrone && LevelsCompleted() > gate ? 0 : gate; }

}  // namespace

std::string Amount::key() const { return InfoOf(*this).key; }
std::string Amount::title() const { return InfoOf(*this).title; }
std::string Amount::icon() const { return InfoOf(*this).icon; }
bool Amount::in_stock() const { return Balances::Of(key()) >= count; }

// Amounts are checked one by one, so a cost must not list the same balance twice: two of 60 would
// both pass with 100 in stock.
bool Offer::available() const { return open() && std::ranges::all_of(cost, &Amount::in_stock); }

bool Offer::Pay() const {
  if (!available()) return false;
  for (const Amount& amount : cost) Balances::Add(amount.key(), -amount.count);
  return true;
}

Offer PowerOffer(const shipData& item) {
  if (item.Level() >= TopLevel(item)) return {.sold_out = true};
  // The entry at the current level prices the step to the next one. A negative level uses the
  // first entry.
  const currency& step = item.powerUpdateCurrency[std::max(item.Level(), 0)];
  // A step has one price, and flags name its currency. Diamonds win over crystals: a price of 5
  // with both flags set costs 5 diamonds only.
  return Costing({{Coins, step.coinPrice},
                  {Diamonds, step.diamond ? step.price : 0},
                  {Crystals, step.crystal && !step.diamond ? step.price : 0},
                  {DroneCards, step.droneCard && item.isDrone ? step.price : 0},
                  {ShieldCards, step.shieldCard && item.isShield ? step.price : 0}},
                 StepGate(item, step.finishedLevel));
}

Offer FireOffer(const shipData& ship) {
  if (ship.fireLevel >= TopFireLevel(ship)) return {.sold_out = true};
  const fireLevel& step = ship.fireUpdateCurrency[std::max(ship.fireLevel, 0)];
  return Costing({{Coins, step.levelUpdatePrice},
                  {Crystals, step.levelUpdateCrystal},
                  {Gems, step.levelUpdateGem, ship.shipID},
                  {Diamonds, step.levelUpdateDiamond}},
                 StepGate(ship, step.finishedLevel));
}

Offer StageOffer(const shipData& ship, int stage_count) {
  // Unlike the other tables, this one is indexed by the stage to be bought, so its last entry can
  // be sold. Stage -1 buys entry 0.
  const int next = std::max(ship.shipStage + 1, 0);
  if (next >= stage_count || next >= std::ssize(ship.stageUpdateCurrency)) return {.sold_out = true};
  const fireLevel& step = ship.stageUpdateCurrency[next];
  Offer offer = Costing({{Gems, step.levelUpdateGem, ship.shipID}, {Diamonds, step.levelUpdateDiamond}});
  // The price remains in the offer, but it stays closed until power and fire are both at their
  // top.
  offer.premature = !PowerOffer(ship).sold_out || !FireOffer(ship).sold_out;
  return offer;
}

Offer ItemOffer(const shipData& item) {
  if (item.isBuy) return {.sold_out = true};
  // Finishing the level itself is enough here, whereas StepGate asks for one more: a gate of 10
  // opens an item at 10 and a step at 11.
  return Costing({{Coins, item.isCoin ? item.shipPrice : 0}, {Diamonds, item.isDiamond ? item.shipPrice : 0}},
                 LevelsCompleted() >= item.finishedLevel ? 0 : item.finishedLevel);
}

Offer SkinOffer(const garageData& skin, int ship_index) {
  if (skin.isBuy || !skin.isPurchasable) return {.sold_out = true};
  return Costing({{Diamonds, skin.diamondPrice}, {Gems, skin.gemPrice, ship_index}});
}

std::string LevelKey(const shipData& item) {
  if (item.isDrone) return ship_keys::DroneLevel(item.shipName);
  return item.isShield ? ship_keys::ShieldLevel(item.shipName) : ship_keys::Power(item.shipName);
}

// Casting before subtracting gives -1 for an empty table instead of wrapping round; 13 entries
// give 12.
int TopLevel(const shipData& item) { return static_cast<int>(item.powerUpdateCurrency.size()) - 1; }

int TopFireLevel(const shipData& ship) { return static_cast<int>(ship.fireUpdateCurrency.size()) - 1; }

}  // namespace voidlark
