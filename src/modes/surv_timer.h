// The countdown of a survival run.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

// TODO: comes with survival.
class survTimer : public Component {
 public:
  static inline Ref<survTimer> instance;
  /// Seconds left.
  static inline int actualTime = 0;

  Ref<Text> timerPrint;
};

}  // namespace voidlark
