// The lobby of a duel, which finds the opponents.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

// TODO: comes with the duels.
class pvpContorller : public Component {
 public:
  struct GhostData {
    std::string PlayerName;
    wire::PvpRunObject Run;
  };

  static inline std::vector<std::string> CurrentEnemyNames;
  static inline std::vector<GhostData> ghosts;
};

}  // namespace voidlark
