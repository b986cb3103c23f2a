#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Serves the advertisements. TODO: build it; until then there is never an instance.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> Instance;
};

}  // namespace voidlark
