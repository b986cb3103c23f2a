#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Shows the health of the boss.
// TODO: the bar itself; until then there is no instance.
class HealthBar : public Component {
 public:
  static inline Ref<HealthBar> instance;

  float currentHealth = 0;
};

}  // namespace voidlark
