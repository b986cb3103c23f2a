#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Only `Burn` and `Shock` do anything. Any other stays on its enemy, and so keeps the rest off it.
enum class StatusVfx { Off, Burn, Shock, Stun, Slow };

/// A lasting effect on the enemy of its object. Whoever adds it sets its fields before it starts.
class StatusEffectToEnemy : public Component {
 public:
  StatusVfx statusVfx = StatusVfx::Off;
  /// A burn's damage at each tick, and the seconds between two. A shock does no harm but what its picture does.
  float damage = 0;
  float cooldownTime = 0;
  /// A tick plays the enemy's hit animation.
  bool animateBoolState = true;
  float activeTime = 0;
  /// Shown on the enemy. A burn without one never ends.
  Ref<SceneObject> vfxPrefab;

  void Burning();
  void Shocking();
  /// Removes the status and leaves the enemy.
  void Destroy() { voidlark::Destroy(this); }

 private:
  void Start() override;

  bool shocking = false;
};

}  // namespace voidlark
