#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace voidlark {

class Value;

/// From one number to another; in content, `[from, to]` or a single number.
struct FloatRange {
  float from = 0, to = 0;

  static FloatRange FromContent(const Value& value);
  float largest() const { return std::max(from, to); }
};

/// A repeatable sequence of uneven numbers for sparks and bolts. Looks never draw on the game's dice, so restyling an
/// effect cannot change how a fight goes.
class Scatter {
 public:
  explicit Scatter(uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15) {}

  /// In 0..1.
  float Next() {
    state_ = state_ * 6364136223846793005 + 1442695040888963407;
    return static_cast<float>(state_ >> 40) / (1 << 24);
  }
  float In(FloatRange range) { return Lerp(range.from, range.to, Next()); }

 private:
  uint64_t state_;
};

}  // namespace voidlark
