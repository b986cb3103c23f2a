// The autopilot's judgement: where to fly, given what it sees.
#pragma once

#include <span>

#include "playtest/lookout.h"

namespace voidlark::playtest {

/// A brisk thumb: about 770 canvas pixels a second.
inline constexpr float kHandSpeed = 6;

struct Situation {
  Vec2 ship;
  float ship_radius;
  /// Where the ship can go.
  Rect field;
  /// Where it was heading until now.
  Vec2 goal;
  std::span<const Sighting> sightings;
};

/// The place to head for that is safe to reach and to stay at, and best for catching pickups and hitting enemies.
Vec2 SafeGoal(const Situation& situation);
/// The quickest way into harm.
Vec2 RecklessGoal(const Situation& situation);

}  // namespace voidlark::playtest
