#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Fires a boss's guns, one group after another.
// TODO: the sequencer itself; until then there is no instance.
class BulletBossControl : public Component {
 public:
  static inline Ref<BulletBossControl> instance;

  bool isContainer = false;
  float shotDelay = 0;
};

}  // namespace voidlark
