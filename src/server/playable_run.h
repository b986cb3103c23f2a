// Which recorded runs can be raced. They are other players' own word: the server turns down those that no game
// could have flown, and the game checks again whatever a server offers it.
#pragma once

#include <string>
#include <vector>

#include "server/records.h"

namespace voidlark::wire {

/// Every wave opens with a breather of three seconds of match time before its enemies come, so none is cleared
/// sooner. A little is given away to the frames on either side.
inline constexpr float kLeastWaveSeconds = 2.5f;
/// After a lost life the ship cannot be hit for three seconds, so no two lives are lost closer together. The same
/// little is given away.
inline constexpr float kLeastLifeSeconds = 2.5f;

/// What a run may name: the waves of the game's PvP pools, and ships of its fleet.
struct RunRules {
  std::vector<std::string> knownWaves{};
  int shipCount = 0;
};

/// The rules of the game's content, from its PvP pools and its fleet.
RunRules ReadRunRules();

/// Whether the run has known waves of a sane health, and events that fit them: each wave started in turn and
/// finished after it started, no sooner than a wave can be cleared, lives lost no closer together than the ship's
/// protection allows, all in the order of their times and within the run's own, and a run that ends in a finish or a
/// lost life.
bool IsPlayableRun(const PvpRunObject& run, const RunRules& rules);

}  // namespace voidlark::wire
