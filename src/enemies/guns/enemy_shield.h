#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Raises a shield around an enemy from time to time.
// TODO: the shield itself; until then no template has one.
class enemyShield : public Component {
 public:
};

}  // namespace voidlark
