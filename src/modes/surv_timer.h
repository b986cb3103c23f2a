// The countdown of a survival run, which is lost when it runs out.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

class survTimer : public Component {
 public:
  static constexpr int kOff = -1;

  static void Describe(Type<survTimer>& type);

  static inline Ref<survTimer> instance;
  /// Seconds left.
  static inline int actualTime = kOff;

  Ref<Text> timerPrint;
  Ref<SceneObject> EF_PlayerDie;

  /// Counts down from there, the first second at once.
  void Restart(int seconds);
  /// A late wave's bonus is negative, and must not switch the countdown off.
  static void Add(int seconds) { actualTime = std::max(actualTime + seconds, 0); }

 private:
  void Awake() override { instance = this; }
  void Update() override;
  void OnDisable() override { CancelInvoke(); }
  void OnDestroy() override { actualTime = kOff; }

  void Tick();
};

}  // namespace voidlark
