#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The leaderboard window. TODO: build it; until then there is never an instance.
class LeaderboardGUI : public Component {
 public:
  static inline Ref<LeaderboardGUI> Instance;

  void Close() {}
};

}  // namespace voidlark
