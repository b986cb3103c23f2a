/*
 * Forwards a component's requests to the world and its scheduler, which start routines and time
 * the delayed calls. Cancelling and querying calls need only the component's own list, `calls_`.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace voidlark {

void Component::SetEnabled(bool enabled) {
  // Before the component is awake only the flag is stored; setting the same value again does
  // nothing.
  if (std::exchange(enabled_, enabled) != enabled && awake_) World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed() || !object_->active_in_hierarchy()) {
    Log::Warning("{} cannot start a routine: {} is inactive", type_->name, object_->name());
    return {};
  }
  return World::Get().scheduler().Start(*this, std::move(routine), /*is_task=*/false);
}

RoutineHandle Component::StartTask(Routine routine) {
  // Unlike `StartRoutine`, this ignores whether the object is active and refuses only a destroyed
  // component.
  return destroyed() ? RoutineHandle() : World::Get().scheduler().Start(*this, std::move(routine), /*is_task=*/true);
}

void Component::StopAllRoutines() { World::StopRoutines(*this, /*tasks_too=*/false); }

void Component::Schedule(CallKey key, Thunk thunk, float delay, float interval) {
  World::Get().scheduler().Schedule(*this, key, thunk, delay, interval);
}

void Component::CancelInvoke(CallKey method) {
  // Removes every stacked call of that method, not just the next one.
  std::erase_if(calls_, [&](const DelayedCall& call) { return call.key == method; });
}

void Component::CancelInvoke() { calls_.clear(); }

bool Component::IsInvoking(CallKey method) const { return std::ranges::count(calls_, method, &DelayedCall::key) > 0; }

void Component::Skip(Phase phase) { World::Get().SkipPhase(*this, phase); }

}  // namespace voidlark
