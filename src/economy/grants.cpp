/*
 * Turns reward kinds and reward names into changes of the saved balances. A list of rewards is
 * resolved name by name through KindNamed and then takes the same path as a single kind. Grant
 * first tests the three runs of ten numbered kinds (gems, ships, shields) and leaves the rest to a
 * switch. Ships, shields and drones come from one content table, and their position in it is the
 * index used for buying and selecting. The list buyedShip is shared state that is only as fresh as
 * the last call of getBuyedShip.
 */
#include "economy/grants.h"

#include "foundation/balances.h"
#include "foundation/index_check.h"
#include "platform/content/content.h"
#include "platform/core/random.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

// The gems, ships and shields must each stay ten consecutive values in specOfferEvent, or the
// offsets computed below would point to the wrong item.
constexpr int kItemsPerKind = 10;

/// The place of a kind within the ten that begin at `first`, if it is one of them.
std::optional<int> IndexAmongTen(specOfferEvent kind, specOfferEvent first) {
  // For the value three places after `first` this gives 3. A value before `first` gives a negative
  // offset and one ten or more places after it is out of range, so both yield nothing.
  const int index = static_cast<int>(kind) - static_cast<int>(first);
  return index >= 0 && index < kItemsPerKind ? std::optional(index) : std::nullopt;
}

std::optional<specOfferEvent> KindNamed(std::string_view name) {
  using enum specOfferEvent;
  // The comparison is exact, including upper and lower case.
  static constexpr std::pair<std::string_view, specOfferEvent> kNames[] = {{"coin", coins},
                                                                           {"diamond", diamonds},
                                                                           {"blueLootBox", blueLootBox},
                                                                           {"silverLootBox", silverLootBox},
                                                                           {"goldLootBox", goldLootBox},
                                                                           {"droneCard", droneCard},
                                                                           {"shieldCard", shieldCard}};
  for (const auto& [known, kind] : kNames) {
    if (name == known) return kind;
  }
  for (int gem = 0; gem < keys::kGemKinds; ++gem) {
    // The names count from 0 but the enumerators from 1, so "Gem0" is gem1 and "Gem2" is the kind
    // two places after it.
    if (name == fmt::format("Gem{}", gem)) return static_cast<specOfferEvent>(static_cast<int>(gem1) + gem);
  }
  return std::nullopt;
}

std::vector<Ref<shipData>> Records(const std::string& family) {
  using Families = std::map<std::string, std::vector<std::string>>;
  // The order of the ids in the table is the index that Own saves as the garage selection.
  // Reordering them would make a saved selection mean another item.
  const auto families = ReadData<Families>("tables/ownable_items");
  std::vector<Ref<shipData>> records;
  // A family that is not in the table makes `at` throw, and each template must carry a shipData.
  for (const std::string& id : families.at(family)) records.push_back(LoadTemplate(id)->GetComponent<shipData>());
  return records;
}

void Own(const std::vector<Ref<shipData>>& records, int index, std::string_view selection_key) {
  // A bad index leaves both the ownership and the selection as they were.
  if (!CheckIndex(records, index, selection_key)) return;
  // Ownership is stored under the item's name, while the selection is stored as its index.
  Balances::Set(keys::Owned(records[index]->shipName), 1);
  Balances::Set(selection_key, index);
}

void GrantGemsOfAnOwnedShip(int amount) {
  // The list is rebuilt first, because a ship may have been bought since it was last filled.
  Grants::getBuyedShip();
  // A ship's shipID doubles as the index of its gem, so picking the ship with id 3 adds to "gem3".
  // A player with no ship gets gem 0.
  const int gem = Grants::buyedShip.empty() ? 0 : Random::Pick(Grants::buyedShip)->shipID;
  Grants::setGems(std::to_string(gem), amount);
}

}  // namespace

void Grants::Grant(specOfferEvent kind, int amount) {
  using enum specOfferEvent;
  // These ranges are tested before the switch, which has no cases for them. The offset is passed
  // on, so gem1 ends up in the balance "gem0".
  if (const auto gem = IndexAmongTen(kind, gem1)) return setGems(std::to_string(*gem), amount);
  if (const auto index = IndexAmongTen(kind, ship01)) return BuyShip(*index);
  if (const auto index = IndexAmongTen(kind, shield01)) return BuyShield(*index);
  switch (kind) {
    case firePower: return setFirePower(amount);
    case superPower: return setSuperPower(amount);
    case extraLife: return setExtraLife(amount);
    case shield: return setShield(amount);
    case bomb: return setBomb(amount);
    case retarder: return setRetarder(amount);
    case autoGem: return GrantGemsOfAnOwnedShip(amount);
    case coins: return setCoins(amount);
    case diamonds: return setDiamonds(amount);
    case blueLootBox: return setBlueLootBox(amount);
    case silverLootBox: return setSilverLootBox(amount);
    case goldLootBox: return setGoldLootBox(amount);
    case droneCard: return setDroneCard(amount);
    case shieldCard: return setShieldCard(amount);
    default: return;
  }
}

void Grants::Grant(std::span<const RewardEntry> rewards) {
  for (const RewardEntry& reward : rewards) {
    // KindNamed knows only currencies, loot boxes, cards and gems, so a ship or a stock such as
    // bombs cannot be granted by name.
    if (const auto kind = KindNamed(reward.name)) Grant(*kind, reward.amount);
  }
}

void Grants::setCoins(int value) { Balances::Add(keys::kCoins, value); }
void Grants::setDiamonds(int value) { Balances::Add(keys::kDiamonds, value); }
void Grants::setBlueLootBox(int value) { Balances::Add(keys::kBlueLootBox, value); }
void Grants::setSilverLootBox(int value) { Balances::Add(keys::kSilverLootBox, value); }
void Grants::setGoldLootBox(int value) { Balances::Add(keys::kGoldLootBox, value); }
void Grants::setFirePower(int value) { Balances::Add(keys::kBulletStock, value); }
void Grants::setSuperPower(int value) { Balances::Add(keys::kSuperPowerStock, value); }
void Grants::setExtraLife(int value) { Balances::Add(keys::kExtraLifeStock, value); }
void Grants::setShield(int value) { Balances::Add(keys::kShieldStock, value); }
void Grants::setBomb(int value) { Balances::Add(keys::kBombStock, value); }
void Grants::setRetarder(int value) { Balances::Add(keys::kRetarderStock, value); }

void Grants::setGems(std::string_view cnt, int value) {
  const std::string key = fmt::format("gem{}", cnt);
  // The balance logged here is the one before the grant.
  Log::Info("GEM: {} CNT{}", Balances::Of(key), cnt);
  Balances::Add(key, value);
}

void Grants::setShieldCard(int value) {
  Balances::Add(keys::kShieldCards, value);
  // This logs the amount granted, not the new total.
  Log::Info("SET SHIELD CARD:{}", value);
}

void Grants::setDroneCard(int value) {
  Balances::Add(keys::kDroneCards, value);
  Log::Info("SET Drone CARD:{}", value);
}

// Each family has its own selection key, so buying a ship leaves the selected shield and drone
// alone.
void Grants::BuyShip(int index) { Own(shipsData(), index, keys::kGarageShip); }
void Grants::BuyShield(int index) { Own(shieldsData(), index, keys::kGarageShield); }
void Grants::BuyDrone(int index) { Own(dronesData(), index, keys::kGarageDrone); }

void Grants::getBuyedShip() {
  // The list is replaced, not appended to, so repeated calls leave no duplicates.
  buyedShip = shipsData();
  // Not by `isBuy`, which knows of a purchase only once the record has been loaded again.
  std::erase_if(buyedShip, [](const Ref<shipData>& ship) { return !Owns(ship); });
  Log::Info("buyedShip: {}", buyedShip.size());
}

bool Grants::Owns(const Ref<shipData>& item) {
  // The presence of the key counts, not its value. Items with fixBuyedShip set need no key at all.
  return item && (item->fixBuyedShip || Prefs::HasKey(keys::Owned(item->shipName)));
}

std::vector<Ref<shipData>> Grants::shipsData() { return Records("ships"); }
std::vector<Ref<shipData>> Grants::shieldsData() { return Records("shields"); }
std::vector<Ref<shipData>> Grants::dronesData() { return Records("drones"); }

}  // namespace voidlark
