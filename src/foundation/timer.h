#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace voidlark {

/// Runs code later, in one line: `Timer::Invoke(this, [this] { Explode(); }, 2)`.
///
/// With a caller, the wait ends unheard when the caller's object is deactivated or destroyed. Without one it runs on a
/// shared object that survives scene loads, so the action must capture `Ref`s and never `this`.
class Timer : public Component {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  static inline Ref<Timer> instance;

  /// Never within the call, even for 0 seconds.
  static RoutineHandle Invoke(Ref<Component> caller, Action action, float seconds, bool realTime = false);
  static RoutineHandle InvokeNextFrame(Ref<Component> caller, Action action);
  /// Asks at once, and then in every frame.
  static RoutineHandle InvokeWhen(Ref<Component> caller, Action action, Predicate predicate);
  /// Until stopped by its handle; without a rate, in every frame.
  static RoutineHandle InvokeRepeating(Ref<Component> caller, Action action, float delay, float repeatRate = 0);

  static RoutineHandle Invoke(Action action, float seconds, bool realTime = false);
  static RoutineHandle InvokeNextFrame(Action action);
  static RoutineHandle InvokeWhen(Action action, Predicate predicate);
  static RoutineHandle InvokeRepeating(Action action, float delay, float repeatRate = 0);

  /// For a routine that must outlive whoever starts it.
  static Timer& Shared();
};

}  // namespace voidlark
