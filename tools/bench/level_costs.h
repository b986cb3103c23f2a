#pragma once

#include <vector>

namespace voidlark::bench {

/// The frames of one level, flown by an invincible ship that fires from where it starts. Those that commit the profile
/// to the disk are counted apart: the game's logic is the rest.
struct LevelCosts {
  int level = 0;
  double median_microseconds = 0, slowest_microseconds = 0;
  int frames = 0, slowest_frame = 0;
  /// The most frames that committed in one launch, and the slowest of them in the launch where it was quickest.
  int commit_frames = 0;
  double slowest_commit_microseconds = 0;
};

/// Each level is started from the home screen of a freshly launched game, as a player does, and played until it is won
/// or a time runs out. A frame's cost is its quickest over a few launches: that of the game, without the machine's.
std::vector<LevelCosts> MeasureLevels(const std::vector<int>& levels);

/// The process's resident memory, undrawn, in the level after one trip from the home screen to a level and back, and
/// after some more.
struct Trips {
  int trips = 0;
  double first_megabytes = 0, last_megabytes = 0;
};
Trips MeasureTrips(int level, int trips);

}  // namespace voidlark::bench
