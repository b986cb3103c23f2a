#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Opens the game's features one by one as the adventure goes on.
// TODO: comes with the locks. Until then there is never an instance.
class globalLockSystem : public Component {
 public:
  static inline Ref<globalLockSystem> instance;

  bool isEnabledLockSystem = false;

  /// After a win: whether an unlock window opened, which then leads on by itself.
  bool chkAction() { return false; }
  void missingResources(const std::string& /*header*/, int /*kind*/) {}
};

}  // namespace voidlark
