#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Holds a boss's fire while it arrives.
class WaitBossBeginGun : public Component {
 public:
  static void Describe(Type<WaitBossBeginGun>& type) {
    type.Field("shotBoss", &WaitBossBeginGun::shotBoss).Required();
    type.Field("firstShootDelay", &WaitBossBeginGun::firstShootDelay);
  }

  static inline Ref<WaitBossBeginGun> instance;

  /// Activated after that many seconds.
  Ref<SceneObject> shotBoss;
  float firstShootDelay = 4;

 private:
  void OnEnable() override { instance = this; }
  void Start() override {
    instance = this;
    Invoke(&WaitBossBeginGun::Begin, firstShootDelay);
  }
  void Begin() { SetActiveIfPresent(shotBoss, true); }
};

}  // namespace voidlark
