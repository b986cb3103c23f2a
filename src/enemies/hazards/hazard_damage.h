#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Makes a hazard's collider strike the ship as a shot does. Nothing uses it up or shoots it down; a raised shield
/// lets the ship pass.
class HazardDamage : public Component {
 public:
  static void Describe(Type<HazardDamage>& type) { type.Field("EF_PlayerDie", &HazardDamage::EF_PlayerDie); }

  Ref<SceneObject> EF_PlayerDie;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace voidlark
