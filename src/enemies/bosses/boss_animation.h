// What sets a boss's firing poses going.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Animator;

/// Lets content call for the poses "shot1" and "shot2", and for their end.
class bossAnimController : public Component {
 public:
  static void Describe(Type<bossAnimController>& type);

  Ref<Animator> bossAnimator;

  void fireShot1() { Strike("shot1"); }
  void fireShot2() { Strike("shot2"); }
  void exitFire() { Strike("animationExit"); }

 private:
  void Strike(std::string_view trigger);
};

enum class shotName { Left, Right, Center, Exit, Show };

/// Strikes a pose some time after its object, an attack, is activated.
class anim_StartFire : public Component {
 public:
  static void Describe(Type<anim_StartFire>& type);

  shotName action = shotName::Left;
  Ref<Animator> animator;
  float startDelayTime = 0;
  /// Ends the pose this long after the activation; never at 0.
  float exitTime = 0;

  void Show() { object().SetActive(true); }

 private:
  void OnEnable() override;
  void StartShot();
  void ExitTime();
};

}  // namespace voidlark
