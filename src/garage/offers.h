// The garage's rules: what the next step of an item costs, and what stands in its way.
#pragma once

#include <string>
#include <vector>

namespace voidlark {

class shipData;
struct garageData;

/// The numbers are the kinds that `globalLockSystem::missingResources` knows.
enum class Resource { Coins = 0, Diamonds = 1, Crystals = 2, DroneCards = 3, ShieldCards = 4, Gems = 6 };

struct Amount {
  Resource resource = Resource::Coins;
  int count = 0;
  /// Which gem, if it counts gems: each ship has its own.
  int gem = 0;

  std::string key() const;
  std::string title() const;
  std::string icon() const;
  bool in_stock() const;
};

/// Something that the garage sells, as the profile stands now.
struct Offer {
  /// No amount is 0.
  std::vector<Amount> cost;
  /// The adventure level that must be finished first; 0 if it is open.
  int gate = 0;
  /// There is nothing left to buy.
  bool sold_out = false;
  /// Other upgrades must come first.
  bool premature = false;

  bool open() const { return gate == 0 && !sold_out && !premature; }
  bool available() const;
  /// Takes the whole cost, or nothing if it is not available.
  bool Pay() const;
};

/// A ship's power, or the level of a drone or shield. The record must be loaded.
Offer PowerOffer(const shipData& item);
Offer FireOffer(const shipData& ship);
Offer StageOffer(const shipData& ship, int stage_count);
Offer ItemOffer(const shipData& item);
Offer SkinOffer(const garageData& skin, int ship_index);

/// The stored key of the level that `PowerOffer` raises.
std::string LevelKey(const shipData& item);
/// A table's last entry is never bought: it stands for the maximum.
int TopLevel(const shipData& item);
int TopFireLevel(const shipData& ship);

}  // namespace voidlark
