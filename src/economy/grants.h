#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "economy/reward_entry.h"
#include "economy/spec_offer_event.h"
#include "platform/scene/ref.h"

namespace voidlark {

class shipData;

/// Hands out currencies, stocks, ships and shields; a base of `specOfferSetup`. It needs no scene object, so it works
/// in every scene. Each grant is saved, none is clamped, and none redraws a counter.
class Grants {
 public:
  /// The owned ships, as `getBuyedShip` last found them.
  static inline std::vector<Ref<shipData>> buyedShip;

  /// Ships and shields ignore the amount. An unknown kind grants nothing.
  static void Grant(specOfferEvent kind, int amount);
  /// Skips the entries whose name is unknown.
  static void Grant(std::span<const RewardEntry> rewards);

  static void setCoins(int value);
  static void setDiamonds(int value);
  /// `cnt` is the gem's index as text.
  static void setGems(std::string_view cnt, int value);
  static void setBlueLootBox(int value);
  static void setSilverLootBox(int value);
  static void setGoldLootBox(int value);
  static void setShieldCard(int value);
  static void setDroneCard(int value);
  static void setFirePower(int value);
  static void setSuperPower(int value);
  static void setExtraLife(int value);
  static void setShield(int value);
  static void setBomb(int value);
  static void setRetarder(int value);

  /// These mark the item as owned and select it in the garage.
  static void BuyShip(int index);
  static void BuyShield(int index);
  static void BuyDrone(int index);
  static void getBuyedShip();
  /// Whether a ship or a shield is the player's; false for none.
  static bool Owns(const Ref<shipData>& item);

  /// The records on the items' templates, by index.
  static std::vector<Ref<shipData>> shipsData();
  static std::vector<Ref<shipData>> shieldsData();
  static std::vector<Ref<shipData>> dronesData();

  /// The element, or an empty value if there is none at that index.
  template <class List>
  static typename List::value_type GetArrayElement(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
  }
};

}  // namespace voidlark
