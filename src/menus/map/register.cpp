/*
 * Makes the component types of the map, the pre-level screen and the ship selector known to the
 * registry.
 */
#include "menus/map/register.h"

#include "menus/map/before_play.h"
#include "menus/map/before_play_control.h"
#include "menus/map/booster_button.h"
#include "menus/map/level_button.h"
#include "menus/map/load_asset.h"
#include "menus/map/scroll_main.h"
#include "menus/map/select_level.h"
#include "menus/map/setup_helper.h"
#include "menus/map/ship_selector.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterMaps(Registry& registry) {
  // A type is listed even when it declares no Describe of its own, as ScrollMain does not; a new
  // map component needs an entry here too.
  registry.Add<SelectLevel, LevelButton, ScrollMain, setupHelper, loadAsset>();
  registry.Add<BeforePlay, BeforePlayControl, BeforePlayAnimation1, BoosterButton, boosterBlinker>();
  registry.Add<ShipSelectorWindow, ShipSelectorButton>();
}

}  // namespace voidlark
