// The autopilot's eyes. They know nothing of any particular enemy: they see the colliders on the screen and how those
// have been moving, and they report it a human's reaction time late.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/physics/shape.h"

namespace voidlark::playtest {

/// One thing on the screen, and where it seems to be going.
struct Sighting {
  /// By layer: `enemy`, `enemyBullet`, `warning` and `pickup`.
  enum class Kind { Enemy, Shot, Warning, Pickup };

  uint64_t id = 0;
  Kind kind = Kind::Shot;
  Shape shape;
  /// Each corner has a velocity of its own, which covers beams that sweep or stretch.
  std::array<Vec2, Shape::kMaxPoints> corner_velocities{};
  Vec2 velocity{};
  /// Of the radius, per second.
  float growth = 0;
  /// How its velocity has been changing, per second.
  Vec2 swerve{};
  /// Its velocity is known: it was seen more than once.
  bool tracked = false;

  Vec2 CenterIn(float seconds) const { return shape.Bounds().center() + velocity * seconds; }
  /// If it flies straight on, and if it goes on turning for a while.
  Shape ShapeIn(float seconds) const;
  Shape SwervedShapeIn(float seconds) const;
};

class Lookout {
 public:
  static constexpr float kReactionSeconds = 0.2f;

  /// Call it every frame. True when there is a new report.
  bool Watch();
  /// What was on the screen `kReactionSeconds` ago, carried forward to now.
  const std::vector<Sighting>& report() const { return report_; }
  void Forget();

 private:
  struct Glance {
    double time;
    /// Sorted by id.
    std::vector<Sighting> sightings;

    const Sighting* Find(uint64_t id) const;
  };

  static Glance Look();
  void MeasureMotion(Glance& glance) const;

  /// Oldest first.
  std::deque<Glance> glances_;
  std::vector<Sighting> report_;
  int frames_ = 0;
};

}  // namespace voidlark::playtest
