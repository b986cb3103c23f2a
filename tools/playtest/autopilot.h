// Flies the ship for a playtest as a player does: by sight, and with one finger that only drags.
#pragma once

#include <optional>

#include "playtest/lookout.h"

namespace voidlark::playtest {

class Autopilot {
 public:
  /// `Still` keeps the finger down and never moves it.
  enum class Manner { Off, Well, Badly, Still };

  void SetManner(Manner manner) { manner_ = manner; }
  /// Moves the finger for the coming frame. It is down only while there is a ship to fly.
  void Act();

  /// While one of these lives, the finger is the script's.
  class HandsOff {
   public:
    explicit HandsOff(Autopilot& pilot);
    ~HandsOff() { --pilot_.interruptions_; }

   private:
    Autopilot& pilot_;
  };

 private:
  void Lift();

  Manner manner_ = Manner::Off;
  int interruptions_ = 0;
  Lookout lookout_;
  /// In canvas pixels, while it is down.
  std::optional<Vec2> finger_;
  Vec2 goal_{};
};

}  // namespace voidlark::playtest
