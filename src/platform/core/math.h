// Single-precision geometry. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace voidlark {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

/// Halves round to even.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps toward the target and lands on it exactly.
template <class T>
T MoveTowards(T from, std::type_identity_t<T> to, float step) {
  const float distance = glm::distance(from, to);
  return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class T>
T Normalized(T vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : T(0);
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float MoveTowardsAngle(float from, float to, float step) {
  return MoveTowards(from, from + DeltaAngle(from, to), step);
}

/// The unit vector at an angle from the x axis, and back.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kRadiansPerDegree; }

/// Turns a vector by the angle whose `Direction` is `axis`.
inline Vec2 Rotated(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }
inline Vec2 Rotated(Vec2 v, float degrees) { return Rotated(v, Direction(degrees)); }

/// Where an object is, and the mapping between its own space and its parent's or the world's.
struct Pose {
  Vec3 position;
  float rotation = 0;
  Vec2 axis{1, 0};  ///< Always `Direction(rotation)`.
  Vec2 scale{1, 1};

  Vec2 Apply(Vec2 point) const { return Vec2(position) + Rotated(point * scale, axis); }
  Vec3 Apply(Vec3 point) const { return {Apply(Vec2(point)), position.z + point.z}; }
  Vec2 Unapply(Vec2 point) const { return Unscale(Rotated(point - Vec2(position), Vec2(axis.x, -axis.y))); }
  Vec3 Unapply(Vec3 point) const { return {Unapply(Vec2(point)), point.z - position.z}; }
  Vec2 Unscale(Vec2 v) const { return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y}; }

  /// A mirrored parent turns its children the other way.
  float handedness() const { return scale.x * scale.y < 0 ? -1.f : 1.f; }

  /// The pose of a child, given in this pose's space.
  Pose operator*(const Pose& child) const {
    const float sign = handedness();
    return {Apply(child.position), rotation + sign * child.rotation,
            Rotated(Vec2(child.axis.x, sign * child.axis.y), axis), scale * child.scale};
  }
};

}  // namespace voidlark
