/*
 * Decides whether a control can be used, and shows that state and the finger's press in how its
 * element is drawn.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas.h"

namespace voidlark {
namespace {

constexpr float kSpringBackSeconds = 0.12f;
constexpr Color kPressedTint{0.82f, 0.82f, 0.86f, 1};

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable);
  type.Field("dims", &Control::dims);
  type.Field("press_scale", &Control::press_scale);
  type.Field("sound", &Control::sound);
  type.Field("refusal_sound", &Control::refusal_sound);
  type.Field("refused", &Control::refused);
  type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::usable() const {
  if (!active_and_enabled() || !interactable) return false;
  // The walk starts at the control's own object, so a group on that object counts too.
  for (Ref<SceneObject> above = object(); above; above = above->parent()) {
    const Ref<FadeGroup> group = above->GetComponent<FadeGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Dress(UiElement& element) const {
  if (dims && !usable()) element.dimmed = true;
  // A control that keeps its size gets no pressed tint either.
  if (press_scale == 1) return;
  const auto since_release = static_cast<float>(Time::precise_unscaled_now() - released_at_);
  // Depth is 1 while pressed and shrinks after release: 0.06 s later it is 0.5, so a `press_scale`
  // of 0.9 draws at 0.95.
  const float depth = pressed_ ? 1 : 1 - since_release / kSpringBackSeconds;
  element.pose.scale *= Lerp(1.f, press_scale, depth);
  element.tint = element.tint * Lerp(Color{}, kPressedTint, depth);
}

}  // namespace voidlark
