// Aiming things that are drawn pointing up, as ships and shots are.
#pragma once

#include "platform/scene/scene_object.h"

namespace voidlark {

/// The rotation whose `up()` is that direction. What is drawn pointing down takes `HeadingOf(-direction)`.
inline float HeadingOf(Vec2 direction) { return AngleOf(direction) - 90; }

/// Turns its `up()` toward a point by the shorter way: all the way, unless limited. Right on the point it stays as it
/// is.
inline void TurnTowards(SceneObject& object, Vec2 point, float max_degrees = 180) {
  const Vec2 way = point - Vec2(object.position());
  if (way != Vec2(0)) object.SetRotation(MoveTowardsAngle(object.rotation(), HeadingOf(way), max_degrees));
}

/// Moves it toward a point, keeping its z. True once it is there.
inline bool StepTowards(SceneObject& object, Vec2 point, float max_distance) {
  const Vec2 reached = MoveTowards(Vec2(object.position()), point, max_distance);
  object.SetPosition(reached);
  return reached == point;
}

}  // namespace voidlark
