// The daily offers as they are authored.
#pragma once

#include <string>
#include <vector>

#include "economy/spec_offer_event.h"
#include "platform/content/type.h"
#include "platform/render/picture.h"

namespace voidlark {

struct specOfferLoot {
  static void Describe(Type<specOfferLoot>& type);

  specOfferEvent item = specOfferEvent::firePower;
  int amount = 10;
};

/// One offer.
struct DealDescriptor {
  static void Describe(Type<DealDescriptor>& type);

  /// Its id in the store.
  std::string IAP_ID = "0000:00000";
  bool isBuyOnce = false;
  std::string displayName, description = "    ", oldPrice;
  /// Diamonds.
  int price = 0;
  /// How long it lasts, from the moment when its day's reward is collected.
  int Hours = 8, Minutes = 0;
  /// The window has room for three.
  std::vector<specOfferLoot> loot;
  Picture panel_Screen, bg_Screen;

  /// Once an `isBuyOnce` offer is marked, it is never shown again.
  bool bought() const;
  void MarkBought() const;
  /// Bought, or it holds a ship or a shield that the player owns already.
  bool soldOut() const;
  /// Hands out the contents. A ship and a shield that come together come fitted, and
  /// the shield leaves any ship that had it.
  void checkItem() const;
};

/// One day's offers, of which one is drawn.
struct dailyOffer {
  static void Describe(Type<dailyOffer>& type);

  /// It is current while this many daily rewards have been collected.
  int dailyDealActivationDay = 0;
  /// Reported when it becomes current, unless blank.
  std::string eventID = "daily_offer_generated";
  std::vector<DealDescriptor> offers;

  int RandomIndex() const;
};

/// The index of the ship or the shield that a kind stands for; -1 if it is none.
int ShipIndexOf(specOfferEvent kind);
int ShieldIndexOf(specOfferEvent kind);

}  // namespace voidlark
