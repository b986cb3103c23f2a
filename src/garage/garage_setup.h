#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The garage screen. TODO: build it; until then there is never an instance.
class garageSetup : public Component {
 public:
  static inline Ref<garageSetup> instance;

  /// The bottom dock of the screen that opened it.
  static inline Ref<SceneObject> garageDownDoc;

  /// The ship on show has a stage.
  bool isActiveStage = false;

  /// Redraws the skin selector or the selected item, so that prices follow the balances.
  void RefreshView() {}
};

}  // namespace voidlark
