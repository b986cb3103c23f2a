#pragma once

#include "platform/scene/pool.h"

namespace voidlark {

/// Copies an effect to a point, if there is one.
inline Ref<SceneObject> ShowEffect(Ref<SceneObject> effect, Vec3 position, float rotation = 0) {
  return effect ? Pool::Spawn(effect, {.position = position, .rotation = rotation}) : nullptr;
}

}  // namespace voidlark
