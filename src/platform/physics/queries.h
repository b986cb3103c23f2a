// Asking what lies in a place or along a line. Each answer is a snapshot of the enabled colliders where they are now.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace voidlark {

/// In the order in which the colliders were enabled.
std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers = LayerMask::All());

inline std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All()) {
  return Overlap(Shape::Circle(center, radius), layers);
}
inline std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees,
                                             LayerMask layers = LayerMask::All()) {
  return Overlap(Shape::Box(center, size, degrees), layers);
}

struct CastHit {
  Ref<Collider> collider;
  /// How far the ray or the circle's centre went; 0 for a collider that it starts in.
  float distance = 0;
  /// Where it touched the collider.
  Vec2 point;
};

/// Everything that a moving circle touches, nearest first. The direction may have any length.
std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                   LayerMask layers = LayerMask::All());

/// The first collider on a ray.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());

}  // namespace voidlark
