#pragma once

#include "platform/animation/animator.h"

namespace voidlark {

/// Sets off the stunt that the ship on the home screen flies when it is tapped.
class HomeAnimation : public Component {
 public:
  static void Describe(Type<HomeAnimation>& type) {
    type.Field("HomeAnimator", &HomeAnimation::HomeAnimator);
    type.Method("Show", &HomeAnimation::Show);
    type.Method("Hide", &HomeAnimation::Hide);
  }

  /// Its own object's, unless given.
  Ref<Animator> HomeAnimator;

  void Show() {
    if (HomeAnimator) HomeAnimator->SetTrigger("Running");
  }
  void Hide() {
    if (HomeAnimator) HomeAnimator->SetBool("Running", false);
  }

 private:
  void Start() override {
    if (!HomeAnimator) HomeAnimator = GetComponent<Animator>();
  }
};

}  // namespace voidlark
