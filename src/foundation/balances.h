#pragma once

#include "foundation/profile_keys.h"
#include "platform/storage/prefs.h"

namespace voidlark {

/// The player's currencies and stocks; a base of `setup`. Every write is saved, and nothing is clamped: whoever spends
/// checks first.
class Balances {
 public:
  /// For any stored count: `Balances::Add(keys::kBombStock, -1)`.
  static int Of(std::string_view key) { return Prefs::GetInt(key); }
  static void Set(std::string_view key, int amount);
  static void Add(std::string_view key, int amount);

  static int Coins() { return Of(keys::kCoins); }
  static int Diamonds() { return Of(keys::kDiamonds); }
  static int Crystals() { return Of(keys::kCrystals); }
  static int DroneCards() { return Of(keys::kDroneCards); }
  static int ShieldCard() { return Of(keys::kShieldCards); }
  static int Gem(int kind) { return Of(keys::Gem(kind)); }

  static void SetCoins(int amount) { Set(keys::kCoins, amount); }
  static void SetDiamonds(int amount) { Set(keys::kDiamonds, amount); }
  static void SetCrystals(int amount) { Set(keys::kCrystals, amount); }
  static void SetDroneCards(int amount) { Set(keys::kDroneCards, amount); }
  static void SetShieldCard(int amount) { Set(keys::kShieldCards, amount); }
  static void SetGem(int kind, int amount) { Set(keys::Gem(kind), amount); }
};

inline constexpr int kDailyShopVideos = 5;

/// Gives a profile whatever first values it lacks; with the cheat switch on, the developer's stocks.
void StoreFirstStartDefaults();

/// Whether the menu has ever started with this profile.
bool ProfileHasStarted();

}  // namespace voidlark
