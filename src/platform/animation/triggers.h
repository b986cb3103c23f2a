// Triggers for an animator that may be absent.
#pragma once

#include "platform/animation/animator.h"

namespace voidlark {

inline void SetTriggerIfPresent(Ref<Animator> animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

inline void ResetTriggerIfPresent(Ref<Animator> animator, std::string_view trigger) {
  if (animator) animator->ResetTrigger(trigger);
}

}  // namespace voidlark
