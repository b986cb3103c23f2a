// What starts animations, and what animations call.
#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class Animator;

/// Lets an animation go on to a random one of several.
class AnimationSetting : public Component {
 public:
  static void Describe(Type<AnimationSetting>& type);

  /// Triggers of its object's animator.
  std::vector<std::string> animationName;

  void RandomNextClip_EventTrigger();
};

/// Ends its object's firing animation after a time.
class animExitScript : public Component {
 public:
  static void Describe(Type<animExitScript>& type) { type.Field("delayTime", &animExitScript::delayTime); }

  float delayTime = 0;

 private:
  void Start() override { Invoke(&animExitScript::Exit, delayTime); }
  void Exit();
};

/// Lets a hit animation end itself.
class StopHitBullet : public Component {
 public:
  static void Describe(Type<StopHitBullet>& type) { type.Method("stop_animation", &StopHitBullet::stop_animation); }

  void stop_animation();
};

/// The burst behind a reward.
class RewardBurstAnimation : public Component {
 public:
  static void Describe(Type<RewardBurstAnimation>& type);

  /// Its object's own, if left empty.
  Ref<Animator> BurstAnimator;

  void ShowStartAnimation();
  void HideStartAnimation();

 private:
  Animator& Rebound();
};

/// The calls that a menu's animations make.
class animEvent : public Component {
 public:
  static void Describe(Type<animEvent>& type);

  std::vector<Ref<SceneObject>> showObjects;
  Ref<Animator> myAnimator;

  void showObject(int index);
  void hideObject(int index);
  void enableAnimator();
  void disableAnimator();
  void waitSnapPosition() { object().BroadcastMessage("snapPosition"); }

 private:
  void OnEnable() override { enableAnimator(); }
};

/// Plays its object's particles when it starts.
class playAnimation : public Component {
  void Start() override;
};

/// Runs authored calls when its object starts.
class CallEvent : public Component {
 public:
  static void Describe(Type<CallEvent>& type) { type.Field("triggerAfterEvent", &CallEvent::triggerAfterEvent); }

  AuthoredEvent<> triggerAfterEvent;

 private:
  void Start() override { triggerAfterEvent(); }
};

}  // namespace voidlark
