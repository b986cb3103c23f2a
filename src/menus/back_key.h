#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Lets the back key press the button on its object whenever a tap could: so the key always closes what is in front.
class BackKey : public Component {
  void Update() override;

  /// Closing one window uncovers the next, which must not answer the same press.
  static inline int64_t answered_in_frame_ = -1;
};

}  // namespace voidlark
