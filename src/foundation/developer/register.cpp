/*
 * Adds the component classes of the four developer headers to the registry in one call.
 * `saveVolume` is left out because it is a plain struct, not a component.
 */
#include "foundation/developer/register.h"

#include "foundation/developer/bake_screen.h"
#include "foundation/developer/power_test.h"
#include "foundation/developer/scene_aids.h"
#include "foundation/developer/sound_editor.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterDeveloperTools(Registry& registry) {
  registry.Add<powerTest, PowerTestDebugKeys, DebugGameplaySpeedUp, TestSceneHeaderOff, DebugScreenBoundaries,
               EditorGrid, DebugMode, bakeScreen, soundEditorUI, soundFxInit, saveSoundVolumes>();
}

}  // namespace voidlark
