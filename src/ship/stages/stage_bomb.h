#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// What a turret drops on its target. It goes off after a delay, and once more when an enemy touches it. Set its
/// fields before it starts.
class StageBomb : public Component {
 public:
  static void Describe(Type<StageBomb>& type);

  /// One unit in radius. It carries the damage: the bomb itself does none.
  Ref<SceneObject> explosionPrefab;
  float damage = 0;
  float bombRadius = 1;
  /// Seconds; -1 waits for an enemy.
  float delayExploding = -1;

  void ActiveCollider();
  void Explosion();
  void Recycle();
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;

  bool isExploded = false;
};

}  // namespace voidlark
