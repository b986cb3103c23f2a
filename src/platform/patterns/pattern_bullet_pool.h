#pragma once

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace voidlark {

class PatternBullet;
class SceneObject;

/// Hands out the bullets that shot patterns fire. They are kept in the `Pool`, so mark their templates `pooled`; those
/// that an outsider has taken apart are weeded out here.
class PatternBulletPool {
 public:
  /// A template without a `PatternBullet` gets a plain one on each copy.
  static Ref<PatternBullet> Take(Ref<SceneObject> original, Vec3 position);
  static void Release(PatternBullet& bullet);
  static void ReleaseAll();
};

}  // namespace voidlark
