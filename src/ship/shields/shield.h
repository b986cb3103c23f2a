#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// A guard around the ship; one is active at a time.
// TODO: the shields. Until they exist none is ever active.
class Shield : public Component {
 public:
  static inline Ref<Shield> ActiveShield;

  float LifeTime = 0;
  float LifeTimeLeft = 0;

  void Disable() {}
  static void DisableActive() {
    if (ActiveShield) ActiveShield->Disable();
  }
};

}  // namespace voidlark
