/*
 * Flies a bullet in fixed steps along the path its PatternFlight sets. Launch stores the flight
 * and arms the bullet; FixedUpdate then ages, steers and moves it until it goes back to the pool.
 * The wave shifts only the object's position, while range and homing are reckoned from track_,
 * which leaves it out.
 */
#include "platform/patterns/pattern_bullet.h"

#include <limits>

#include "platform/patterns/pattern_bullet_pool.h"

namespace voidlark {
namespace {

/// Well out of sight, but short of any wall that would destroy its child.
constexpr Rect kRange{{-4.4f, -6.2f}, {4.4f, 7.5f}};

}  // namespace

Ref<SceneObject> NearestWithTag(const std::vector<std::string>& tags, Vec2 point) {
  Ref<SceneObject> nearest;
  float least = std::numeric_limits<float>::max();
  for (const std::string& tag : tags) {
    for (const Ref<SceneObject> candidate : FindAllWithTag(tag)) {
      const float distance = glm::distance(Vec2(candidate->position()), point);
      // The comparison is strict, so of two equally near objects the one found first wins, in the
      // order of the tags.
      if (distance < least) least = distance, nearest = candidate;
    }
  }
  return nearest;
}

void PatternBullet::Describe(Type<PatternBullet>& type) {
  type.Field("lifeTime", &PatternBullet::lifeTime);
  type.Field("layerOrder", &PatternBullet::layerOrder);
}

void PatternBullet::Launch(const PatternFlight& flight, const std::vector<std::string>& target_tags) {
  flight_ = flight;
  // Tags of an earlier flight may stay behind, since Steer reads them only while homingTurn is not
  // 0.
  if (flight.homingTurn != 0) target_tags_ = target_tags;
  target_ = nullptr;
  track_ = object().position();
  age_ = 0;
  launched_ = true;
  // An unrotated object has its top at 90 degrees, so a heading of 90 means rotation 0.
  object().SetRotation(flight.heading - 90);
}

void PatternBullet::FixedUpdate() {
  if (!launched_) return;
  const float step = Time::delta();
  age_ += step;
  if (!intact() || age_ > lifeTime || !kRange.Contains(track_)) return PatternBulletPool::Release(*this);

  if (age_ <= flight_.turnTime) Steer(step);
  if (flight_.accelerationSpeed != 0)
    flight_.speed = std::clamp(flight_.speed + flight_.accelerationSpeed * step, flight_.minSpeed, flight_.maxSpeed);
  const Vec2 forward = object().up();
  track_ += forward * (flight_.speed * step);
  // With a width of 0.5 and a rate of 2, the sine first peaks at an age of 0.125 s, 0.5 units to
  // the right.
  const float aside = flight_.waveWidth == 0 ? 0 : flight_.waveWidth * std::sin(2 * kPi * flight_.waveRate * age_);
  object().SetPosition(track_ + object().right() * aside);
}

void PatternBullet::Steer(float seconds) {
  if (flight_.accelerationTurn == 0 && flight_.homingTurn == 0) return;
  flight_.heading += flight_.accelerationTurn * seconds;
  if (flight_.homingTurn != 0) {
    // A target that is gone or inactive is replaced in the same step; if there is none, the search
    // repeats at the next.
    if (!target_ || !target_->active_in_hierarchy()) target_ = NearestWithTag(target_tags_, track_);
    if (target_) {
      const float bearing = AngleOf(Vec2(target_->position()) - track_);
      flight_.heading = MoveTowardsAngle(flight_.heading, bearing, flight_.homingTurn * seconds);
    }
  }
  object().SetRotation(flight_.heading - 90);
}

}  // namespace voidlark
