#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// What a duel needs to know of one of its waves. The wave's object names it in recorded runs and in the statistics.
class PvpWaveData : public Component {
 public:
  static void Describe(Type<PvpWaveData>& type);

  /// Seconds that the fastest and the slowest simulated opponent add to the player's average.
  float minWaveTimeOffset = -5, maxWaveTimeOffset = 5;
  /// What clearing it adds to a won match's score.
  int pvpScore = -100;

  /// Scales the wave's enemies in place, so a wave that comes twice is scaled twice.
  void SetHealth(float multiplier);
};

}  // namespace voidlark
