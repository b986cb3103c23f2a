// Which of the runs that the server offers are raced. They are other players' own word, so each is checked again.
#pragma once

#include "server/playable_run.h"
#include "server/records.h"

namespace voidlark {

/// At most `count` of the runs within that range of combat power, in random order.
std::vector<wire::PvpRunObject> SelectOpponents(std::vector<wire::PvpRunObject> runs, float combatPowerMin,
                                                float combatPowerMax, int count);

}  // namespace voidlark
