/*
 * Turns an authored offer into ownership checks and grants. The kinds in its loot are mapped to
 * ship and shield indices, which soldOut uses to find what the player owns already and checkItem
 * uses to fit a shield to a ship. That an offer was bought is kept under a stored key made from
 * its store id, not in the descriptor.
 */
#include "economy/offers/deal_descriptor.h"

#include "economy/grants.h"
#include "foundation/balances.h"
#include "platform/core/lists.h"
#include "platform/core/random.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark {
namespace {

// Offers with the same IAP_ID share one mark.
std::string BoughtKey(const DealDescriptor& deal) { return "IAP_BUTTON" + deal.IAP_ID; }

// The result is the distance from `first`, so `first` itself gives 0. This needs the enum to list
// each range in order and without gaps.
int IndexBetween(specOfferEvent kind, specOfferEvent first, specOfferEvent last) {
  return kind >= first && kind <= last ? static_cast<int>(kind) - static_cast<int>(first) : -1;
}

}  // namespace

int ShipIndexOf(specOfferEvent kind) { return IndexBetween(kind, specOfferEvent::ship01, specOfferEvent::ship10); }

int ShieldIndexOf(specOfferEvent kind) {
  return IndexBetween(kind, specOfferEvent::shield01, specOfferEvent::shield10);
}

void specOfferLoot::Describe(Type<specOfferLoot>& type) {
  type.Field("item", &specOfferLoot::item).Required();
  type.Field("amount", &specOfferLoot::amount);
}

void DealDescriptor::Describe(Type<DealDescriptor>& type) {
  type.Field("IAP_ID", &DealDescriptor::IAP_ID);
  type.Field("isBuyOnce", &DealDescriptor::isBuyOnce);
  type.Field("displayName", &DealDescriptor::displayName);
  type.Field("description", &DealDescriptor::description);
  type.Field("oldPrice", &DealDescriptor::oldPrice);
  type.Field("price", &DealDescriptor::price).Required();
  type.Field("Hours", &DealDescriptor::Hours);
  type.Field("Minutes", &DealDescriptor::Minutes);
  type.Field("loot", &DealDescriptor::loot).Required();
  type.Field("panel_Screen", &DealDescriptor::panel_Screen);
  type.Field("bg_Screen", &DealDescriptor::bg_Screen);
}

bool DealDescriptor::bought() const { return Prefs::HasKey(BoughtKey(*this)); }

bool DealDescriptor::soldOut() const {
  if (bought()) return true;
  // One owned ship or shield is enough to close the whole offer, even if the rest would be new.
  return std::ranges::any_of(loot, [](const specOfferLoot& content) {
    if (const int ship = ShipIndexOf(content.item); ship >= 0)
      return Grants::Owns(ItemOrEmpty(Grants::shipsData(), ship));
    const int shield = ShieldIndexOf(content.item);
    return shield >= 0 && Grants::Owns(ItemOrEmpty(Grants::shieldsData(), shield));
  });
}

void DealDescriptor::MarkBought() const { Balances::Set(BoughtKey(*this), 1); }

void DealDescriptor::checkItem() const {
  // With several ships or shields in the loot all are granted, but only the last of each is
  // fitted.
  int ship = -1, shield = -1;
  for (const auto& [item, amount] : loot) {
    Grants::Grant(item, amount);
    if (ShipIndexOf(item) >= 0) ship = ShipIndexOf(item);
    if (ShieldIndexOf(item) >= 0) shield = ShieldIndexOf(item);
  }
  if (ship < 0 || shield < 0) return;
  const std::vector<Ref<shipData>> ships = Grants::shipsData();
  // `ships` is indexed directly below, so an index without a ship has to end here.
  if (!ItemOrEmpty(ships, ship)) return;
  // A shield serves one ship.
  for (const Ref<shipData>& other : ships) {
    const std::string key = ship_keys::MountedShield(other->shipName);
    // The default of -1 never matches, since `shield` is at least 0 here.
    if (other != ships[ship] && Prefs::GetInt(key, -1) == shield) Prefs::DeleteKey(key);
  }
  Balances::Set(ship_keys::MountedShield(ships[ship]->shipName), shield);
}

void dailyOffer::Describe(Type<dailyOffer>& type) {
  type.Field("dailyDealActivationDay", &dailyOffer::dailyDealActivationDay).Required();
  type.Field("eventID", &dailyOffer::eventID);
  type.Field("offers", &dailyOffer::offers).Required();
}

// Callers check that the group has offers before they draw.
int dailyOffer::RandomIndex() const { return Random::Index(offers); }

}  // namespace voidlark
