#pragma once

#include <algorithm>

namespace voidlark {

/// The defeat screen's numbers as they run up: the score, then the time, then the total, each in about fifty frames.
struct ScoreCountUp {
  enum class Phase { Score, Time, Total, Done };

  int score = 0, time = 0, total = 0;
  /// The time has yet to be counted.
  bool TextTime = true;

  /// One frame's step. A score of 0 is never done.
  Phase Advance(int final_score, int final_time) {
    const int score_step = final_score > 0 ? Step(final_score) : 0;
    if (score < final_score) {
      score += score_step;
      return Phase::Score;
    }
    if (time < final_time && TextTime) {
      score = final_score;
      time += Step(final_time);
      return Phase::Time;
    }
    if (total >= final_score && final_score != 0) {
      total = final_score;
      return Phase::Done;
    }
    TextTime = false;
    time = final_time;
    total += score_step;
    return Phase::Total;
  }

 private:
  static int Step(int goal) { return std::max(goal / 50, 1); }
};

}  // namespace voidlark
