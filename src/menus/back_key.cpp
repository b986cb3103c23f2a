/*
 * Turns an Escape press into a click on this object's button, for at most one button per frame.
 */
#include "menus/back_key.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/queries.h"

namespace voidlark {

void BackKey::Update() {
  if (!Input::KeyPressed(Key::Escape) || answered_in_frame_ == Time::frame()) return;
  const Ref<Button> button = GetComponent<Button>();
  // A window in front covers the button's center, and `ControlAt` then finds another control.
  if (!button->usable() || ControlAt(ScreenRect(object()).center()).get() != button.get()) return;
  answered_in_frame_ = Time::frame();
  button->Click();
}

}  // namespace voidlark
