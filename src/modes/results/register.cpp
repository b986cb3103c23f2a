/*
 * Adds seven component types to the registry it is given, among them the defeat screen and the
 * pause panel. A further component that the registry should know needs its own entry here.
 */
#include "modes/results/register.h"

#include "modes/results/epic_star_vfx_custom_script.h"
#include "modes/results/gift_control.h"
#include "modes/results/level_failed_ui_controller.h"
#include "modes/results/pause_in_game.h"
#include "modes/results/play_scenes.h"
#include "modes/results/save_life.h"
#include "modes/results/victory.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterResults(Registry& registry) {
  registry.Add<Victory, LevelFailedUIController, EpicStarVfx_customScript>();
  registry.Add<saveLife, giftControl, PlayScenes, PauseInGame>();
}

}  // namespace voidlark
