#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Camera;

/// Moves the ship by as much as the finger moves, wherever on the screen that is, and keeps it in view.
class ShipDragControl : public Component {
 public:
  static void Describe(Type<ShipDragControl>& type);

  /// Empty means the main camera.
  Ref<Camera> _camera;
  float sensitivity = 1;
  /// How quickly the ship catches up with the finger, per second; below 0 it does so at once.
  float damping = -1;
  /// With damping: the share of its speed that the ship keeps after the finger lifts, 0..1.
  float inertia = 0;
  /// World units kept from the edges of the view.
  float x_border = 1, y_border = 1;

 private:
  void Update() override;
  void Drag(Vec2 finger_movement);

  Vec2 remainingTranslation{};
};

}  // namespace voidlark
