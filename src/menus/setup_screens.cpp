// Switches between the menu's screens.
#include "menus/setup.h"
#include "platform/ui/button.h"

namespace voidlark {

void setup::setMenuCanvas(bool shown) {
  for (const Ref<SceneObject>& part : hideMenuCanvas) SetActiveIfPresent(part, shown);
}

// Presses the edit button itself, so the name editor opens just as it does for the player's own
// click.
void setup::waitProfileNameEdit() {
  if (profileEditNameButton) profileEditNameButton->GetComponent<Button>()->Click();
}

}  // namespace voidlark
