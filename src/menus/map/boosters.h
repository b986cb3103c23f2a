// The boosters that a player takes out of stock for the next level.
#pragma once

#include "platform/content/type.h"

namespace voidlark {

/// The numbers are stored: a gift names its booster by one.
enum class Booster { Ship = 1, SuperPower, ExtraLife, Bullet, Shield, Bomb, Retarder };

/// The stock of `Booster::Ship`, which has no tile.
inline constexpr std::string_view kShipBoosterStock = "Inventory_ship";

inline bool IsBooster(int number) { return number >= int(Booster::Ship) && number <= int(Booster::Retarder); }

int BoosterStock(Booster booster);
/// Whether the level will find it marked as taken along.
bool BoosterArmed(Booster booster);
void SetBoosterArmed(Booster booster, bool armed);

/// These move one between the stock and the next level.
void TakeBooster(Booster booster);
void ReturnBooster(Booster booster);
void ReturnArmedBoosters();

/// The stocks as the pre-level screen shows them, and what one of each is worth in coins.
struct inventory_class {
  static void Describe(Type<inventory_class>& type);

  int Ship = 0, ShipPrice = 1000;
  int SuperPowerUp = 0, SuperPowerUpPrice = 2000;
  int extraLife = 0, extraLifePrice = 3000;
  int bullet = 0, bulletPrice = 1000;
  int shield = 0, shieldPrice = 5000;
  int bomb = 0, bombPrice = 6000;
  int retarder = 0, retarderPrice = 2000;

  void LoadStocks();
  int Stock(Booster booster) const;
  int Price(Booster booster) const;
};

}  // namespace voidlark
