// The wave manager of the endless mode.
#pragma once

#include "play/level_manager_base.h"

namespace voidlark {

// TODO: comes with the endless mode.
class LevelManager_Endless : public LevelManagerBase {
 public:
  static inline Ref<LevelManager_Endless> instance;

  float surv_SpeedMultiply = 1, surv_HealtMultiply = 1;

  void setLivesUI(int /*lives*/) {}
};

}  // namespace voidlark
