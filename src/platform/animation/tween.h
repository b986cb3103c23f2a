// A change over time whose ends only code knows. What is always the same belongs in an `Animator`.
//
//     co_await Tween(0.3f, [&](float t) { object().SetPosition(Lerp(from, to, Eased(Ease::Out, t))); });
#pragma once

#include "platform/scene/routine.h"

namespace voidlark {

namespace detail {

template <class Step>
Routine RunTween(float seconds, Step step, float (*delta)()) {
  static_assert(std::is_trivially_destructible_v<Step>,
                "GCC 12 destroys the captures of a lambda within a co_await twice: capture by reference");
  for (float elapsed = 0; elapsed < seconds; elapsed += delta()) {
    step(elapsed / seconds);
    co_await NextFrame();
  }
  step(1.f);
}

}  // namespace detail

/// Calls `step` once a frame with the progress: 0 at once, and exactly 1 last. Without a length there is only the 1.
template <class Step>
Routine Tween(float seconds, Step step) {
  return detail::RunTween(seconds, step, &Time::delta);
}

/// The same on the unscaled clock, for what moves while the game is paused.
template <class Step>
Routine RealTween(float seconds, Step step) {
  return detail::RunTween(seconds, step, &Time::unscaled_delta);
}

}  // namespace voidlark
