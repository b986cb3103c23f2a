#include "platform/physics/shape.h"

#include <box2d/b2_distance.h>

namespace voidlark {
namespace {

/// Nearer than this, a sweep has arrived.
constexpr float kTouchDistance = 1e-4f;

/// The shortest way from one outline to another, radii aside; zero where they cross.
Vec2 Gap(const Shape& from, const Shape& to) {
  if (from.count == 1 && to.count == 1) return to.points[0] - from.points[0];

  std::array<b2Vec2, Shape::kMaxPoints> from_points, to_points;
  for (int i = 0; i < from.count; ++i) from_points[i].Set(from.points[i].x, from.points[i].y);
  for (int i = 0; i < to.count; ++i) to_points[i].Set(to.points[i].x, to.points[i].y);

  b2DistanceInput input;
  input.proxyA.Set(from_points.data(), from.count, 0);
  input.proxyB.Set(to_points.data(), to.count, 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  const b2Vec2 gap = output.pointB - output.pointA;
  return output.distance < kTouchDistance / 10 ? Vec2() : Vec2(gap.x, gap.y);
}

}  // namespace

Shape Shape::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 axis = Direction(degrees);
  const Vec2 x = Rotated({size.x / 2, 0}, axis), y = Rotated({0, size.y / 2}, axis);
  return {4, 0, {center - x - y, center + x - y, center + x + y, center - x + y}};
}

bool Shape::Overlaps(const Shape& other) const {
  const Vec2 gap = Gap(*this, other);
  const float reach = radius + other.radius;
  return glm::dot(gap, gap) <= reach * reach;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  const Vec2 gap = Gap(Circle(point, 0), *this);
  return point + Normalized(gap) * std::max(glm::length(gap) - radius, 0.f);
}

std::optional<float> Shape::Sweep(Vec2 origin, float circle_radius, Vec2 direction, float max_distance) const {
  // A convex shape lies wholly behind the tangent at its nearest point, so it is safe to jump to that line each time.
  constexpr int kMaxJumps = 32;
  float travelled = 0;
  for (int jump = 0; jump < kMaxJumps && travelled <= max_distance; ++jump) {
    const Vec2 gap = Gap(Circle(origin + direction * travelled, 0), *this);
    const float clearance = glm::length(gap) - radius - circle_radius;
    if (clearance < kTouchDistance) return travelled;
    const float approach = glm::dot(direction, Normalized(gap));
    if (approach <= 0) break;
    travelled += clearance / approach;
  }
  return {};
}

}  // namespace voidlark
