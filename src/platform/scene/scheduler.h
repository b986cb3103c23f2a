#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// One started routine, with the routines that it is awaiting stacked on top.
struct RoutineState {
  /// Runs up to the next wait.
  void Advance();
  /// Its frames are freed later, since it may be the one that is running.
  void Stop();
  void Push(Routine routine);

  Component* owner = nullptr;  ///< Null once it has ended.
  bool is_task = false;
  std::vector<Routine> stack;
  Wait wait;
  int64_t waiting_since = 0;
  std::exception_ptr inner_error;
};

/// Keeps the delayed calls and the routines, and runs them when they are due.
class Scheduler {
 public:
  enum class Moment { AfterUpdate, AfterFixedStep, EndOfFrame };

  void Schedule(Component& owner, CallKey key, Component::Thunk thunk, float delay, float interval);
  void RunDueCalls();

  RoutineHandle Start(Component& owner, Routine routine, bool is_task);
  void ResumeRoutines(Moment moment);
  void FreeEndedRoutines();

 private:
  struct Call {
    double due;
    uint64_t id;
    Ref<Component> owner;
    CallKey key;
    Component::Thunk thunk;
    float interval;  ///< Negative for a single call.
  };
  static bool IsLater(const Call& a, const Call& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; }
  void Enqueue(const Call& call);

  std::vector<Call> calls_;  // A heap. Cancelled calls stay in it until they are due.
  std::vector<Call> due_;
  uint64_t next_id_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace voidlark
