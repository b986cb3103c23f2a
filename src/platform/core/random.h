#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/core/math.h"

namespace voidlark {

/// The game's one source of chance: the same seed gives the same run on any machine. Main thread only, and never while
/// drawing, or a screenshot would change the run.
class Random {
 public:
  /// Until this is called, the seed differs on each launch.
  static void Seed(uint64_t seed);

  /// The top is excluded; an empty range gives `from`.
  static int Range(int from, int to);
  /// The top is included.
  static float Range(float from, float to);
  /// 0..1, both included.
  static float Value();

  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();

  /// An index into a list; 0 for an empty one.
  template <class List>
  static int Index(const List& list) {
    return Range(0, static_cast<int>(std::size(list)));
  }
  /// Throws for an empty list.
  template <class List>
  static decltype(auto) Pick(List& list) {
    return list.at(Index(list));
  }
  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }
};

}  // namespace voidlark
