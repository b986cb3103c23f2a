#pragma once

#include <string>

namespace voidlark::bench {

struct BusiestFrame {
  std::string wave;
  int draw_calls = 0;
};

/// Plays every boss's wave on insane against a fully armed ship, draws each at its fullest moments, and returns the
/// frame that took the most draw calls.
BusiestFrame BusiestBossFrame();

}  // namespace voidlark::bench
