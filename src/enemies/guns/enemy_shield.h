#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class WorldText;

/// Raises a shield around an enemy from time to time. Put it on a child: a kamikaze blinks the object that it is on.
/// See wave_clock.h for `isGlobalTimer`.
class enemyShield : public Component {
 public:
  static void Describe(Type<enemyShield>& type);

  /// Tagged "enemyShield", which stops the ship's bullets.
  Ref<SceneObject> shieldObject;
  /// Counts the shield's time down, in percent.
  bool isShowUI = false;
  Ref<WorldText> shieldUItimer;
  bool isGlobalTimer = false;
  /// Seconds: until it first rises, until it rises again, and of being up.
  float shieldStart = 0.5f, shieldRepeat = 10, shieldTimer = 1;

 private:
  void Start() override;
  void Update() override;

  void startShield();
  void decShield();

  bool firstStart = false;
  int cnt = 0;
  /// In real time: when it rises next, and when it last did.
  float timerEvent = 0, ellapsedTime = 0;
};

}  // namespace voidlark
