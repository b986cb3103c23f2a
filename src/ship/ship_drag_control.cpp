/*
 * Turns the finger's movement into movement of the ship once per frame. Drag shifts the ship at
 * once, going through the camera's screen space, and clamps it to the view. With damping at 0 or
 * above, Update then moves that shift into remainingTranslation and pays it out over the following
 * frames.
 */
#include "ship/ship_drag_control.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace voidlark {

void ShipDragControl::Describe(Type<ShipDragControl>& type) {
  type.Field("_camera", &ShipDragControl::_camera);
  type.Field("sensitivity", &ShipDragControl::sensitivity);
  type.Field("damping", &ShipDragControl::damping);
  type.Field("inertia", &ShipDragControl::inertia);
  type.Field("x_border", &ShipDragControl::x_border);
  type.Field("y_border", &ShipDragControl::y_border);
  // Before the weapons and companions, which go by where the ship is in this frame.
  type.Priority(-10);
}

void ShipDragControl::Update() {
  const Vec2 before = object().local_position();
  if (Input::pointer_delta() != Vec2(0)) Drag(Input::pointer_delta());
  if (damping < 0) return;

  remainingTranslation += Vec2(object().local_position()) - before;
  // With damping 10 and a frame of 0.02 s, exp(-0.2) keeps about 0.82 of the remainder, so the
  // ship covers 0.18 of it now.
  Vec2 kept = remainingTranslation * std::exp(-damping * Time::delta());
  object().SetLocalPosition(before + remainingTranslation - kept);
  if (!Input::touching() && damping > 0) kept = Lerp(kept, remainingTranslation, inertia);
  remainingTranslation = kept;
}

void ShipDragControl::Drag(Vec2 finger_movement) {
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  if (!camera)
    return Log::Error("Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
  const Vec2 on_screen = camera->WorldToScreen(object().position()) + sensitivity * finger_movement;
  // The floor of 0 keeps the lower limit from passing the upper when the borders are wider than
  // the view.
  const Vec2 reach = glm::max(camera->view().size() / 2.f - Vec2(x_border, y_border), 0.f);
  object().SetPosition(glm::clamp(camera->ScreenToWorld(on_screen), -reach, reach));
}

}  // namespace voidlark
