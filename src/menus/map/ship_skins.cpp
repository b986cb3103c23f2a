/*
 * Turns a ship's stored skin number into one of its pictures.
 */
#include "menus/map/ship_skins.h"

#include "platform/storage/prefs.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark {

Picture ShipSkins::WornBy(const shipData& ship) const {
  const int worn = Prefs::GetInt(ship_keys::SelectedSkin(ship.shipName));
  // With three skins, 2 stays 2, while 3 or -1 gives 0; at throws on an empty list.
  return skin.at(worn >= 0 && worn < std::ssize(skin) ? worn : 0);
}

}  // namespace voidlark
