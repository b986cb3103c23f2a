#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Holds a boss's fire while it arrives.
// TODO: the wait itself; until then there is no instance.
class WaitBossBeginGun : public Component {
 public:
  static inline Ref<WaitBossBeginGun> instance;

  float firstShootDelay = 0;
};

}  // namespace voidlark
