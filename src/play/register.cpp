/*
 * Adds the component types of play to a registry, in groups for the level, pickups and buttons,
 * item spawners and the tutorial.
 */
#include "play/register.h"

#include "modes/tutorial.h"
#include "platform/content/registry.h"
#include "play/backdrop.h"
#include "play/boosters/press_button.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "play/level_manager_endless.h"
#include "play/on_destroy_obj.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "play/pickups/item_spawners.h"
#include "play/pickups/move_item.h"

namespace voidlark {

void RegisterPlay(Registry& registry) {
  registry.Add<GameManagerBehavior, LevelManager, LevelManager_Endless, Backdrop, OnDestroyObj>();
  registry.Add<MoveItem, InGameUiInventory, UI_ItemID, pressButton>();
  // Their base ItemSpawner is left out, as it is abstract and cannot be created.
  registry.Add<SpawnGameItem, generatedRandomItem, generatedpowerUp>();
  registry.Add<tutorialEvents, tutorialSetup, colliderEvent>();
}

}  // namespace voidlark
