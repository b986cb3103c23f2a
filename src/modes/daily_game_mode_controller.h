// The daily challenge: goals for each mode, and the panels that show how far they are.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

// TODO: both come with the daily challenge.
class dailyGameModeController : public Component {
 public:
  static inline Ref<dailyGameModeController> instance;

  void showAllwaves() {}
};

class dailyGameModeUI : public Component {
 public:
  void init() {}
};

}  // namespace voidlark
