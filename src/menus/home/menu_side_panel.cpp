/*
 * Lays the rail out anew each frame: it counts the visible buttons, picks the background and the
 * heights made for that number, and hands the heights out in list order.
 */
#include "menus/home/menu_side_panel.h"

#include <algorithm>

#include "platform/ui/image.h"

namespace voidlark {
namespace {

bool IsShown(const Ref<SceneObject>& button) { return button && button->active_self(); }

}  // namespace

void MenuSidePanel::Describe(Type<MenuSidePanel>& type) {
  type.Field("backgroundImage", &MenuSidePanel::backgroundImage).Required();
  type.Field("backgrounds", &MenuSidePanel::backgrounds).Required();
  type.Field("buttons", &MenuSidePanel::buttons);
  type.Field("slotPosiotions1", &MenuSidePanel::slotPosiotions1);
  type.Field("slotPosiotions2", &MenuSidePanel::slotPosiotions2);
  type.Field("slotPosiotions3", &MenuSidePanel::slotPosiotions3);
}

void MenuSidePanel::Update() {
  const int count = static_cast<int>(std::ranges::count_if(buttons, IsShown));
  if (count > 3) Log::Warning("Button count not handled: {}", count);
  // An empty rail uses the layout for one button, and five buttons use the one for three.
  const int layout = std::clamp(count, 1, 3) - 1;
  backgroundImage->image = backgrounds[layout];
  // The backgrounds may differ in size, so the image is fitted again after each swap.
  backgroundImage->SetNativeSize();

  const std::vector<float>& slots = *std::array{&slotPosiotions1, &slotPosiotions2, &slotPosiotions3}[layout];
  auto slot = slots.begin();
  for (const Ref<SceneObject>& button : buttons) {
    // Hidden buttons use up no slot, which closes the gaps. Buttons beyond the last height stay
    // where they were.
    if (IsShown(button) && slot != slots.end()) button->SetLocalPosition(Vec3(0, *slot++, 0));
  }
}

}  // namespace voidlark
