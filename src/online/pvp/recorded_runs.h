// Which of the runs that the server offers can be raced. They are other players' own word, so none is trusted.
#pragma once

#include <span>

#include "server/records.h"

namespace voidlark {

/// Whether it has waves, all of them known and of a sane health, and events that can be replayed.
bool IsPlayableRun(const wire::PvpRunObject& run, std::span<const std::string> knownWaves, int shipCount);

/// At most `count` of the runs within that range of combat power, in random order.
std::vector<wire::PvpRunObject> SelectOpponents(std::vector<wire::PvpRunObject> runs, float combatPowerMin,
                                                float combatPowerMax, int count);

}  // namespace voidlark
