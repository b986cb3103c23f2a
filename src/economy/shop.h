#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The shop screen.
// TODO: comes with the shop. Until then there is never an instance.
class shop : public Component {
 public:
  static inline Ref<shop> instance;

  Ref<SceneObject> headerCamera, downDoc;
};

}  // namespace voidlark
