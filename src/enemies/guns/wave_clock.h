// The two ways in which an enemy's own gun or shield keeps time. With `isGlobalTimer` it acts at fixed points of the
// wave clock, in step with all its kind; otherwise it counts from when the wave's last enemy appeared.
#pragma once

#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"

namespace voidlark {

/// The real time at which the wave clock shows that many seconds.
inline float WaveTime(float seconds) { return GameManagerBehavior::waweStartTime + seconds; }

inline bool SpawnFinished() {
  return LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->SpawnFinished();
}

/// How often a running beam, bomb or shield looks whether its time is up.
inline constexpr float kGunTickSeconds = 0.1f;

}  // namespace voidlark
