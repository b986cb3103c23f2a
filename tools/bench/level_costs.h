#pragma once

namespace voidlark::bench {

struct LevelCosts {
  double median_microseconds = 0, slowest_microseconds = 0;
  int slowest_frame = 0;
  /// The process's resident memory in the level. Measure before anything has been drawn.
  double megabytes = 0;
};

/// Plays the opening of a level, undrawn, with a ship that fires from where it starts and cannot be hit.
LevelCosts MeasureLevel();

}  // namespace voidlark::bench
