#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"

namespace voidlark {

/// A convex outline in the world, grown by a radius: one point makes a circle, two a capsule, more a polygon.
struct Shape {
  static constexpr int kMaxPoints = 8;

  int count = 1;
  float radius = 0;
  std::array<Vec2, kMaxPoints> points;

  static Shape Circle(Vec2 center, float radius) { return {1, radius, {center}}; }
  static Shape Box(Vec2 center, Vec2 size, float degrees = 0);

  Rect Bounds() const {
    Rect box{points[0], points[0]};
    for (int i = 1; i < count; ++i) box = {glm::min(box.min, points[i]), glm::max(box.max, points[i])};
    return {box.min - radius, box.max + radius};
  }

  bool Overlaps(const Shape& other) const;
  /// The point itself if it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  /// How far a circle travels along a unit direction before it touches this: 0 if it starts so, empty if it never does.
  std::optional<float> Sweep(Vec2 origin, float circle_radius, Vec2 direction, float max_distance) const;
};

}  // namespace voidlark
