#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Counts a boss's cooldown down on its own label, and brings the plain start back at the end.
class bossTimer : public Component {
 public:
  static void Describe(Type<bossTimer>& type);

  bool isGianBoss = false;
  Ref<SceneObject> showObjectTimerEnd, hideObjectTimerEnd;
  DateTime stopTime;

 private:
  void Update() override;
};

}  // namespace voidlark
