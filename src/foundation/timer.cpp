/*
 * Wraps a callback and a wait in a routine and starts it on a component, whose lifetime then
 * bounds the wait. The overloads without a caller pass Shared() to the ones with a caller, so both
 * kinds run the same two routines.
 */
#include "foundation/timer.h"

#include "foundation/persistence.h"

namespace voidlark {
namespace {

// The wait and the action are taken by value because they must live in the routine after the
// starting call has returned.
Routine RunAfter(Wait wait, Timer::Action action) {
  co_await wait;
  if (action) action();
  // Keeps the routine unfinished until the frame after the action.
  co_await NextFrame();
}

Routine RunRepeatedly(Timer::Action action, float delay, float rate) {
  co_await Seconds(delay);
  for (;;) {
    // With a delay of 2 and a rate of 0.5 the action runs at about 2, 2.5 and 3 seconds. An empty
    // action is skipped, but the loop goes on.
    if (action) action();
    co_await Seconds(rate);
  }
}

}  // namespace

Timer& Timer::Shared() { return EnsureInstance(instance, "Timer"); }

RoutineHandle Timer::Invoke(Ref<Component> caller, Action action, float seconds, bool realTime) {
  return caller->StartRoutine(RunAfter(realTime ? RealSeconds(seconds) : Seconds(seconds), std::move(action)));
}

RoutineHandle Timer::InvokeNextFrame(Ref<Component> caller, Action action) {
  return caller->StartRoutine(RunAfter(NextFrame(), std::move(action)));
}

RoutineHandle Timer::InvokeWhen(Ref<Component> caller, Action action, Predicate predicate) {
  return caller->StartRoutine(RunAfter(Until(predicate), std::move(action)));
}

RoutineHandle Timer::InvokeRepeating(Ref<Component> caller, Action action, float delay, float repeatRate) {
  return caller->StartRoutine(RunRepeatedly(std::move(action), delay, repeatRate));
}

RoutineHandle Timer::Invoke(Action action, float seconds, bool realTime) {
  return Invoke(Shared(), std::move(action), seconds, realTime);
}

RoutineHandle Timer::InvokeNextFrame(Action action) { return InvokeNextFrame(Shared(), std::move(action)); }

RoutineHandle Timer::InvokeWhen(Action action, Predicate predicate) {
  return InvokeWhen(Shared(), std::move(action), std::move(predicate));
}

RoutineHandle Timer::InvokeRepeating(Action action, float delay, float repeatRate) {
  return InvokeRepeating(Shared(), std::move(action), delay, repeatRate);
}

}  // namespace voidlark
