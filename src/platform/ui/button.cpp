/*
 * Exposes the tap controls' fields and methods by name, and holds the switching logic of toggles.
 * Taps and direct calls both end in `Toggle::Switch`, which keeps the mark, the neighbours and the
 * event in step.
 */
#include "platform/ui/button.h"

namespace voidlark {

void Button::Describe(Type<Button>& type) {
  type.Extends<Control>();
  type.Field("click", &Button::click);
  type.Field("down", &Button::down);
  type.Field("up", &Button::up);
  type.Method("Click", &Button::Click);
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Control>();
  type.Field("on", &Toggle::on_);
  type.Field("exclusive", &Toggle::exclusive);
  type.Field("mark", &Toggle::mark);
  type.Field("changed", &Toggle::changed);
  type.Field("click", &Toggle::click);
  type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) { Switch(on, true); }

void Toggle::SetOnSilently(bool on) { Switch(on, false); }

void Toggle::OnTap() {
  // A tap on an exclusive toggle that is already on changes nothing, yet `click` still fires.
  SetOn(exclusive || !on_);
  click();
}

void Toggle::Switch(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  SetActiveIfPresent(mark, on);
  if (on && exclusive && object().parent()) {
    for (const Ref<SceneObject>& sibling : object().parent()->children()) {
      const Ref<Toggle> other = sibling ? sibling->GetComponent<Toggle>() : nullptr;
      // Switching off skips this loop, so the call goes no deeper. The neighbours report their
      // change before this toggle does.
      if (other && other.get() != this && other->exclusive) other->Switch(false, notify);
    }
  }
  if (notify) changed(on);
}

}  // namespace voidlark
