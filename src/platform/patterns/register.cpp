/*
 * Adds the bullet, its controller and the shot kinds to a registry, one call per family.
 */
#include "platform/patterns/register.h"

#include "platform/content/registry.h"
#include "platform/patterns/pattern_shot_controller.h"
#include "platform/patterns/shot_kinds.h"

namespace voidlark {

void RegisterPatterns(Registry& registry) {
  registry.Add<PatternBullet, PatternShotController>();
  // PatternShot itself is not listed: its Fire is pure virtual, so it cannot be created.
  // SpiralPattern is absent too and serves as a base that its kinds name through Extends. A new
  // kind needs an entry in one of these calls.
  registry.Add<PatternLinearShot, PatternHomingShot, PatternCircleShot, PatternHoleCircleShot,
               PatternHoleCircleLockOnShot>();
  registry.Add<PatternNwayShot, PatternSinWaveBulletNwayShot, PatternWavingNwayShot, PatternSpreadNwayShot,
               PatternOverTakeNwayShot>();
  registry.Add<PatternNwayLockOnShot, PatternSinWaveBulletNwayLockOnShot, PatternWavingNwayLockOnShot,
               PatternSpreadNwayLockOnShot, PatternOverTakeNwayLockOnShot>();
  registry.Add<PatternRandomShot, PatternRandomLockOnShot, PatternPaintShot, PatternPaintLockOnShot>();
  registry.Add<PatternSpiralShot, PatternSpiralMultiShot, PatternSpiralNwayShot, PatternSpiralMultiNwayShot,
               PatternRandomSpiralShot, PatternRandomSpiralMultiShot>();
}

}  // namespace voidlark
