#pragma once

#include <algorithm>
#include <utility>

#include "platform/scene/time.h"

namespace voidlark {

/// Turns the real time between two draws into logic frames, sixty a second on any display.
class FramePacer {
 public:
  struct Frames {
    int count = 0;
    /// The unscaled length of each. Together they account for all the real time, however long a stall was.
    float seconds = 0;
  };

  Frames Advance(double elapsed) {
    constexpr double kFrame = Time::kFrameSeconds;
    unspent_ += elapsed;
    backlog_ += elapsed;
    // A little slack keeps the jitter of a 60 Hz display from giving no frame and then two.
    const int due = static_cast<int>(std::min(backlog_ / kFrame + kSlack, kMostFrames + 1.0));
    if (due <= 0) return {};
    const int count = std::min(due, kMostFrames);
    backlog_ = due > kMostFrames ? 0 : backlog_ - count * kFrame;
    return {count, static_cast<float>(std::exchange(unspent_, 0) / count)};
  }

  double seconds_to_next_frame() const { return std::max(0.0, Time::kFrameSeconds - backlog_); }

 private:
  static constexpr double kSlack = 0.25;
  /// After a longer stall the game goes on where it was instead of rushing to catch up.
  static constexpr int kMostFrames = 6;

  double backlog_ = 0;
  double unspent_ = 0;
};

}  // namespace voidlark
