#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class ScrollView;

/// The credits, which roll by themselves until the player takes over.
class CreditsPanel : public Component {
 public:
  static void Describe(Type<CreditsPanel>& type);

  /// Canvas pixels a second.
  float autoScrollSpeed = 10;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> content;

  void StartAutoScroll();
  /// Only if the player is touching the screen or has pressed a key.
  void StopAutoScroll();
  void Close();

 private:
  void OnEnable() override;
  void Update() override { StopAutoScroll(); }
  void OnDisable() override { StopAutoScroll(); }
  Routine AutoScroll();

  RoutineHandle autoScrollRoutine;
};

}  // namespace voidlark
