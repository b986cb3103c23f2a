#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The prize wheel that may follow a level.
// TODO: comes with the wheels. Until then there is never an instance.
class winWheelControl : public Component {
 public:
  static inline Ref<winWheelControl> instance;

  Ref<SceneObject> winWheel;
  bool isWheelActive = false;
};

}  // namespace voidlark
