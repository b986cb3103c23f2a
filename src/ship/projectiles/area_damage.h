#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The warhead of a bullet: it hurts every enemy in a circle, bosses no differently, and ends the bullet.
class AreaDamage : public Component {
 public:
  static void Describe(Type<AreaDamage>& type);

  LayerMask affectedLayers;
  Ref<SceneObject> spawnOnDestroy;
  float damage = -1;
  float radius = -1;

  void Initialize(float blast_damage, float blast_radius);
  void Initialize(float blast_damage, float blast_radius, float self_destruct_distance);
  void ExplodeOverDistance(float distance) { StartRoutine(Fuse(distance)); }
  void Explode();

 private:
  Routine Fuse(float distance);
};

}  // namespace voidlark
