/*
 * Narrows a list of runs to a random few within a range of combat power, both bounds included.
 */
#include "online/pvp/recorded_runs.h"

#include <algorithm>

#include "platform/core/random.h"

namespace voidlark {

std::vector<wire::PvpRunObject> SelectOpponents(std::vector<wire::PvpRunObject> runs, float combatPowerMin,
                                                float combatPowerMax, int count) {
  std::erase_if(runs,
                [&](const auto& run) { return run.combatPower < combatPowerMin || run.combatPower > combatPowerMax; });
  // Comes before the cut, so chance and not the order of arrival decides which runs stay.
  Random::Shuffle(runs);
  if (std::ssize(runs) > count) runs.resize(count);
  return runs;
}

}  // namespace voidlark
