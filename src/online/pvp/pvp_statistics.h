// The history of duels, which sets how well opponents fly.
#pragma once

#include <memory>

#include "online/pvp/i_pvp_unit.h"

namespace voidlark {

// TODO: comes with the duels.
class PvpStatistics {
 public:
  static inline std::unique_ptr<PvpStatistics> Instance;
  static void Initialize() {}

  void AddGameResult(bool /*victory*/, PvpResultID) {}
  void Save() {}
};

}  // namespace voidlark
