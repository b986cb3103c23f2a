/*
 * Turns boxes, capsules and polygons into world shapes: a few points and a radius around them.
 * `Place` works from the object's current pose and keeps no result, so a changed field counts from
 * the next call. Enabling a collider enters it with `Physics`, which then places it every step;
 * disabling takes it out.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"

namespace voidlark {
namespace {

/// Whether every point lies on the same side of every edge.
bool IsConvex(const std::vector<Vec2>& points) {
  bool left = false, right = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 edge = points[(i + 1) % points.size()] - points[i];
    for (const Vec2& point : points) {
      const float side = edge.x * (point.y - points[i].y) - edge.y * (point.x - points[i].x);
      left |= side > 1e-6f;
      right |= side < -1e-6f;
    }
  }
  // Exactly one flag must be set, so an outline may run either way round. With fewer than three
  // points, or all on one line, neither is set; this is what enforces the lower limit in
  // `FromContent`.
  return left != right;
}

}  // namespace

void Collider::OnEnable() { Physics::Get().Add(*this); }
void Collider::OnDisable() { Physics::Get().Remove(*this); }

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Extends<Collider>();
  type.Field("radius", &CircleCollider::radius);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>();
  type.Field("size", &BoxCollider::size);
}

void BoxCollider::Place(const Pose& pose, Shape& shape) const {
  shape.count = 0;
  shape.radius = 0;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    shape.points[shape.count++] = pose.Apply(offset + corner * size / 2.f);
  }
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Extends<Collider>();
  type.Field("size", &CapsuleCollider::size);
}

void CapsuleCollider::Place(const Pose& pose, Shape& shape) const {
  const Vec2 half = glm::abs(size * pose.scale) / 2.f;
  shape.count = 2;
  // Size (0.5, 1) at scale 1 gives a half of (0.25, 0.5), a radius of 0.25 and a reach of (0,
  // 0.25), so the whole is still 1 long. Equal sides give no reach, and so a circle.
  shape.radius = std::min(half.x, half.y);
  const Vec2 center = pose.Apply(offset), reach = Rotated(half - shape.radius, pose.axis);
  shape.points[0] = center - reach;
  shape.points[1] = center + reach;
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Extends<Collider>();
  type.Field("points", &PolygonCollider::outline).Required();
}

PolygonCollider::Outline PolygonCollider::Outline::FromContent(const Value& value, const Reader& reader) {
  Outline outline{reader.Read<std::vector<Vec2>>(value)};
  if (outline.points.size() > Shape::kMaxPoints || !IsConvex(outline.points)) {
    value.Fail(fmt::format("expected a convex outline of 3 to {} points", Shape::kMaxPoints));
  }
  return outline;
}

void PolygonCollider::Place(const Pose& pose, Shape& shape) const {
  shape = Shape::Circle(pose.Apply(offset), 0);
  // An outline left empty in code still gives one point, at the offset.
  shape.count = std::max(static_cast<int>(outline.points.size()), 1);
  for (size_t i = 0; i < outline.points.size(); ++i) shape.points.at(i) = pose.Apply(offset + outline.points[i]);
}

}  // namespace voidlark
