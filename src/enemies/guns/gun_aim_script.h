#pragma once

#include "platform/scene/component.h"

namespace voidlark {

struct GunAimAdvanceSettings {
  static void Describe(Type<GunAimAdvanceSettings>& type) { type.Field("offset", &GunAimAdvanceSettings::offset); }

  /// Degrees: -90 for a gun that is drawn pointing up, 90 for one that points down.
  float offset = -90;
};

/// Turns a gun smoothly toward the ship.
class GunAimScript : public Component {
 public:
  static void Describe(Type<GunAimScript>& type);

  /// The share of the remaining turn that it makes in a frame.
  float followSpeed = 0.1f;
  /// Seconds before it begins.
  float startTime = 0;
  GunAimAdvanceSettings AdvanceSettings;

 private:
  void Start() override;
  void Update() override;
  void BeginAiming() { Aiming = true; }

  Ref<SceneObject> player;
  bool Aiming = false;
};

}  // namespace voidlark
