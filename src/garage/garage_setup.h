#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The garage screen. TODO: build it; until then there is never an instance.
class garageSetup : public Component {
 public:
  static inline Ref<garageSetup> instance;

  /// The ship on show has a stage.
  bool isActiveStage = false;
};

}  // namespace voidlark
