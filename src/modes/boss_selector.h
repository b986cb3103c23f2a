// The menu in which a boss and its difficulty are chosen.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class ChickenControl;

// TODO: comes with the boss mode.
class bossSelector : public Component {
 public:
  static inline Ref<bossSelector> instance;
  /// 0 normal, 1 hard, 2 crazy.
  static inline int actualBossDificulty = 0;

  int selectedBoss = 0;
  Ref<ChickenControl> actualBossWave;
};

}  // namespace voidlark
