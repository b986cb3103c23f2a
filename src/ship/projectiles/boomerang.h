#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Flies a main bullet out to a pivot, swings it about and brings it back to its thrower. Its first child spins.
class Boomerang : public Component {
 public:
  /// `turnRate` is in degrees a second; a `turnDirection` of 1 swings to the left.
  void TravelCurve(Ref<SceneObject> owner, Vec2 pivot, float speed, float turnRate, int turnDirection);
  void LookAt(Vec2 point);

 private:
  void Update() override;
  Routine Travel(Ref<SceneObject> owner, Vec2 pivot, float speed, float turn_rate, int turn_direction);
};

}  // namespace voidlark
