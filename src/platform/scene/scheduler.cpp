/*
 * Runs delayed calls from a heap and routines from a list, each on behalf of an owning component.
 * A call is recorded both in the heap and in its owner's `calls_`, and runs only if the owner
 * still lists its id. A routine is a stack of coroutines: awaiting another pushes it, finishing
 * pops it, and a wait hands control back until ResumeRoutines finds it due. Ending a routine only
 * detaches it from its owner; FreeEndedRoutines destroys the frames later.
 */
#include "platform/scene/scheduler.h"

#include <limits>

#include "platform/scene/guarded.h"

namespace voidlark {
namespace {

bool IsDue(const RoutineState& routine, Scheduler::Moment moment) {
  const Wait& wait = routine.wait;
  if (moment == Scheduler::Moment::AfterFixedStep) return wait.kind == Wait::Kind::FixedStep;
  if (moment == Scheduler::Moment::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
  // A wait begun in this frame is not looked at until the next, so awaiting a frame really skips
  // to another one. The two kinds above may end within the frame that they began in.
  if (routine.waiting_since == Time::frame()) return false;
  switch (wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Scaled: return Time::precise_now() >= wait.until;
    case Wait::Kind::Unscaled: return Time::precise_unscaled_now() >= wait.until;
    case Wait::Kind::Condition: return wait.condition();
    default: return false;
  }
}

}  // namespace

void Scheduler::Schedule(Component& owner, CallKey key, Component::Thunk thunk, float delay, float interval) {
  owner.calls_.push_back({key, ++next_id_});
  Enqueue({Time::precise_now() + (delay > 0 ? delay : 0), next_id_, owner, key, thunk, interval});
}

void Scheduler::Enqueue(const Call& call) {
  calls_.push_back(call);
  std::ranges::push_heap(calls_, IsLater);
}

void Scheduler::RunDueCalls() {
  const double now = Time::precise_now();
  due_.clear();
  for (; !calls_.empty() && calls_.front().due <= now; calls_.pop_back()) {
    std::ranges::pop_heap(calls_, IsLater);
    due_.push_back(calls_.back());
  }
  for (Call& call : due_) {
    Component* owner = call.owner.get();
    if (!owner) continue;
    const auto entry = std::ranges::find(owner->calls_, call.id, &Component::DelayedCall::id);
    if (entry == owner->calls_.end()) continue;
    if (call.interval < 0) {
      owner->calls_.erase(entry);
    } else {
      // Counts from the due time, not from `now`, so that repeats do not drift: due at 2.0 with an
      // interval of 0.5 and run at 2.01, the next is due at 2.5. If that has passed too, it
      // becomes the first moment after `now`, so the call does not run again while the clock
      // stands still.
      call.due = std::max(call.due + call.interval, std::nextafter(now, std::numeric_limits<double>::max()));
      Enqueue(call);
    }
    Guarded(owner, "a delayed call", [&] { call.thunk(*owner, call.key); });
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool is_task) {
  const auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->is_task = is_task;
  state->Push(std::move(routine));
  owner.routines_.push_back(state.get());
  routines_.push_back(state);
  Guarded(&owner, "a routine", [&] { state->Advance(); });
  return RoutineHandle(state);
}

void Scheduler::ResumeRoutines(Moment moment) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& routine = *routines_[i];
    if (!routine.owner) continue;
    Guarded(routine.owner, "a routine", [&] {
      try {
        if (IsDue(routine, moment)) routine.Advance();
      } catch (...) {
        // A wait condition that throws would otherwise be asked, and throw, again in later frames.
        routine.Stop();
        throw;
      }
    });
  }
}

void Scheduler::FreeEndedRoutines() {
  // By index: the destructor of a routine's local may start another.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.owner) continue;
    while (!routine.stack.empty()) routine.stack.pop_back();
    routine.wait = {};
  }
  // Goes by the stack, not the owner: a routine that ended during the loop, at an index already
  // passed, still has its frames and is left for the next call.
  std::erase_if(routines_, [](const auto& routine) { return routine->stack.empty(); });
}

void RoutineState::Push(Routine routine) {
  routine.coroutine_.promise().state = this;
  stack.push_back(std::move(routine));
}

void RoutineState::Advance() {
  while (owner) {
    const Routine::Coroutine top = stack.back().coroutine_;
    const size_t depth = stack.size();
    top.resume();
    if (stack.size() > depth) continue;
    if (!top.done()) return;
    // An error travels outward one level at a time: the next turn resumes the awaiting routine,
    // where `await_resume` throws it and it can be caught. What the outermost routine lets through
    // is thrown after the loop.
    inner_error = top.promise().error;
    stack.pop_back();
    if (stack.empty()) Stop();
  }
  if (inner_error) std::rethrow_exception(std::exchange(inner_error, nullptr));
}

void RoutineState::Stop() {
  if (owner) std::erase(std::exchange(owner, nullptr)->routines_, this);
}

bool RoutineHandle::running() const { return state_ && state_->owner; }

void RoutineHandle::Stop() const {
  if (state_) state_->Stop();
}

void Routine::promise_type::Awaiter::await_resume() const {
  if (promise->state->inner_error) std::rethrow_exception(std::exchange(promise->state->inner_error, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) {
  // A routine that has been stopped suspends here even if the condition holds; otherwise its code
  // would run on.
  if (state->owner && wait.kind == Wait::Kind::Condition && wait.condition()) return {true, this};
  state->wait = std::move(wait);
  state->waiting_since = Time::frame();
  return {false, this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine inner) {
  state->Push(std::move(inner));
  return {false, this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
  const auto ended = [other] { return !other.running(); };
  return await_transform(Until(ended));
}

}  // namespace voidlark
