/*
 * Switches things on and off in a steady rhythm, one class through a repeating timer and the other
 * through a call that schedules its own successor.
 */
#include "foundation/effects/blinking.h"

#include "platform/render/renderer.h"

namespace voidlark {

void FlashObject::Describe(Type<FlashObject>& type) {
  type.Field("target", &FlashObject::target).Required();
  type.Field("rate", &FlashObject::rate);
}

void FlashObject::Start() {
  target->SetEnabled(true);
  // The target is on at first, so the first switch, after `rate` seconds, turns it off.
  InvokeRepeating(&FlashObject::Toggle, rate, rate);
}

void FlashObject::Toggle() { target->SetEnabled(!target->enabled()); }

void blinker::Describe(Type<blinker>& type) {
  type.Field("selectBlinkerObject", &blinker::selectBlinkerObject);
  type.Field("isActive", &blinker::isActive);
  type.Method("blink", &blinker::blink);
}

void blinker::blink() {
  // A second call must not start a second rhythm, which would undo the first.
  CancelInvoke(&blinker::blink);
  // Without an object the blinking ends here instead of being scheduled again.
  if (!selectBlinkerObject) isActive = false;
  // Once `isActive` is cleared, the next call hides the object and schedules no other, so the end
  // can come up to 0.3 seconds late.
  SetActiveIfPresent(selectBlinkerObject, isActive && !selectBlinkerObject->active_self());
  if (isActive) Invoke(&blinker::blink, 0.3f);
}

}  // namespace voidlark
