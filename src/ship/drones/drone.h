#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// A companion that flies beside the ship for a while.
// TODO: the drones. Until they exist none is ever active.
class Drone : public Component {
 public:
  static inline std::vector<Ref<Drone>> ActiveDrones;

  void Disable() {}
};

}  // namespace voidlark
