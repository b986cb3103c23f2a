/*
 * Moves boosters between their stored stock and the markers that say what is taken along. One
 * table ties a booster to its keys and to its fields in inventory_class, and the functions here
 * find their row through KindOf. The markers live in storage, so chosen boosters can be returned
 * without a list in memory.
 */
#include "menus/map/boosters.h"

#include "foundation/balances.h"
#include "play/level_manager.h"

namespace voidlark {
namespace {

// The member pointers let LoadStocks, Stock and Price reach the right field from a row, without a
// switch over the boosters.
struct Kind {
  keys::Name stock_key;
  /// Holds `armed_value` while the booster is taken along.
  keys::Name marker_key;
  int armed_value;
  int inventory_class::*stock;
  int inventory_class::*price;
};

using Items = inventory_class;
// The rows must keep the order of the Booster enum, because KindOf counts into them: ExtraLife is
// 3 and finds row 2. The ship has no marker, so it can't be armed.
constexpr Kind kKinds[] = {
    {kShipBoosterStock, {}, 0, &Items::Ship, &Items::ShipPrice},
    {keys::kSuperPowerStock, keys::kBoosterPower, 1, &Items::SuperPowerUp, &Items::SuperPowerUpPrice},
    {keys::kExtraLifeStock, keys::kBoughtItem, 3, &Items::extraLife, &Items::extraLifePrice},
    {keys::kBulletStock, keys::kBoosterBullet, 1, &Items::bullet, &Items::bulletPrice},
    {keys::kShieldStock, keys::kShieldArmed, 1, &Items::shield, &Items::shieldPrice},
    {keys::kBombStock, keys::kBombArmed, 1, &Items::bomb, &Items::bombPrice},
    {keys::kRetarderStock, keys::kRetarderArmed, 1, &Items::retarder, &Items::retarderPrice},
};

// There is no range check, so a number that comes from storage should pass IsBooster before it is
// cast.
const Kind& KindOf(Booster booster) { return kKinds[static_cast<int>(booster) - 1]; }

}  // namespace

int BoosterStock(Booster booster) { return Balances::Of(KindOf(booster).stock_key); }

bool BoosterArmed(Booster booster) {
  const Kind& kind = KindOf(booster);
  // The value must match exactly: the extra life is armed at 3, and a marker of 1 would not count.
  return !kind.marker_key.empty() && Prefs::GetInt(kind.marker_key) == kind.armed_value;
}

void SetBoosterArmed(Booster booster, bool armed) {
  const Kind& kind = KindOf(booster);
  if (!kind.marker_key.empty()) Balances::Set(kind.marker_key, armed ? kind.armed_value : 0);
  // The extra life is also held in a flag in memory, which has to change together with the marker.
  if (booster == Booster::ExtraLife) LevelManager::CheckBuyHeath = armed;
}

// Looks at neither the stock nor the marker, so the caller must make sure that there is one to
// take and that it isn't taken yet.
void TakeBooster(Booster booster) {
  Balances::Add(KindOf(booster).stock_key, -1);
  SetBoosterArmed(booster, true);
}

void ReturnBooster(Booster booster) {
  Balances::Add(KindOf(booster).stock_key, 1);
  SetBoosterArmed(booster, false);
}

void ReturnArmedBoosters() {
  for (int number = 1; IsBooster(number); ++number) {
    // ReturnBooster clears the marker, so a second pass finds nothing armed and can't raise the
    // stock twice.
    if (BoosterArmed(Booster(number))) ReturnBooster(Booster(number));
  }
}

void inventory_class::Describe(Type<inventory_class>& type) {
  type.Field("ShipPrice", &Items::ShipPrice);
  type.Field("SuperPowerUpPrice", &Items::SuperPowerUpPrice);
  type.Field("extraLifePrice", &Items::extraLifePrice);
  type.Field("bulletPrice", &Items::bulletPrice);
  type.Field("shieldPrice", &Items::shieldPrice);
  type.Field("bombPrice", &Items::bombPrice);
  type.Field("retarderPrice", &Items::retarderPrice);
}

// Copies the stocks as they are now. After a booster is taken or returned the copy is out of date
// until this runs again.
void inventory_class::LoadStocks() {
  for (const Kind& kind : kKinds) this->*kind.stock = Balances::Of(kind.stock_key);
}

int inventory_class::Stock(Booster booster) const { return this->*KindOf(booster).stock; }

int inventory_class::Price(Booster booster) const { return this->*KindOf(booster).price; }

}  // namespace voidlark
