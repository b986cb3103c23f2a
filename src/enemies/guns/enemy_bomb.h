#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Drops a bomb from the enemy that carries it.
// TODO: the dropper itself; until then no template has one.
class enemyBomb : public Component {
 public:
  float bulletSpeed = 0;
};

}  // namespace voidlark
