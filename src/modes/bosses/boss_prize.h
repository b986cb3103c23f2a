#pragma once

#include <utility>

#include "enemies/move_enemy.h"
#include "modes/boss_selector.h"

namespace voidlark {

/// What a win over that boss pays: the kind and the amount.
inline std::pair<specOfferEvent, int> PrizeOf(const MoveEnemy& boss, bossMode mode) {
  if (mode == bossMode::Hard) return {boss.hardRewardType, boss.hardRewValue};
  if (mode == bossMode::Crazy) return {boss.crazyRewardType, boss.crazyRewValue};
  return {boss.normalRewardType, boss.normalRewValue};
}

}  // namespace voidlark
