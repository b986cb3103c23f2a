#pragma once

#include <functional>
#include <string>

#include "balance/logbook.h"
#include "playtest/autopilot.h"

namespace voidlark::playtest {
class Device;
}

namespace voidlark::balance {

inline constexpr int kLevels = 136;
/// No level may take more.
inline constexpr int kMostTries = 5;

/// A player who finds the way between the adventure map and its levels by taps, whatever pops up in between. They
/// watch no video, use no booster and never pay to continue. Whatever they cannot get past throws.
class Pilot {
 public:
  using Manner = playtest::Autopilot::Manner;

  Pilot(playtest::Device& device, Logbook& logbook) : device_(device), logbook_(logbook) {}

  /// If set, it gets a picture of the last moment of each flight that is not won.
  std::filesystem::path shots_folder;
  /// If set, it gets a picture of each wave a few seconds after it began.
  std::filesystem::path waves_folder;

  void Tap(const std::string& control);
  void WaitForScene(const std::string& name);
  /// From anywhere, the tutorial included.
  void GoToMap();
  /// Runs an errand from the map, and begins it again if a daily reward fell due and fetched the player home.
  void Persist(const std::function<void()>& errand);
  /// From the map, through the fight, back to the map. `choose` opens the level's pre-level screen.
  Flight Fly(int level, const std::function<void()>& choose, Manner manner = Manner::Well);

 private:
  void StepTowardMap();
  void SitOutPopups();
  void WaitForEnergy();
  void Fight(Flight& flight);

  playtest::Device& device_;
  Logbook& logbook_;
  int shots_ = 0;
};

}  // namespace voidlark::balance
