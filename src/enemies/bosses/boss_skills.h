// What the player's skills do to a boss's fire. Both are 1 while there are no skills.
#pragma once

#include "ship/game_skills.h"

namespace voidlark {

inline float BossShotDelayFactor() { return gameSkills::Instance ? gameSkills::Instance->actualBossShotDelay : 1; }
inline float BossBulletSpeedFactor() { return gameSkills::Instance ? gameSkills::Instance->actualBossBulletSpeed : 1; }

}  // namespace voidlark
