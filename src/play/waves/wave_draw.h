#pragma once

#include "platform/core/random.h"

namespace voidlark {

/// An index below `count` that is not the last one drawn, unless there is no other.
inline int DrawOtherThan(int last, int count) {
  if (count < 2 || last < 0 || last >= count) return Random::Range(0, count);
  const int drawn = Random::Range(0, count - 1);
  return drawn < last ? drawn : drawn + 1;
}

}  // namespace voidlark
