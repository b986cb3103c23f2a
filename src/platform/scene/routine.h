#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/time.h"

namespace voidlark {

/// What a routine waits for. Make one with the functions below; each lasts at least until the next frame.
struct Wait {
  enum class Kind { Frame, Scaled, Unscaled, FixedStep, EndOfFrame, Condition };
  Kind kind = Kind::Frame;
  double until = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, Time::precise_now() + seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Unscaled, Time::precise_unscaled_now() + seconds}; }
/// Resumes after the next physics step.
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Resumes after `LateUpdate`, in this frame if that is still to come.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Does not wait if the condition already holds.
template <class Condition>
Wait Until(Condition&& condition) {
  static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                "GCC 12 destroys the captures of a lambda within a co_await twice: capture by reference, or name the "
                "lambda on a line of its own");
  return {Wait::Kind::Condition, 0, condition};
}

struct RoutineState;

/// A started routine. It stays set after the routine has ended; `running` tells whether it has.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }
  bool running() const;
  /// Harmless when unset or ended, and from within the routine, which then ends at its next wait.
  void Stop() const;

 private:
  std::shared_ptr<RoutineState> state_;
};

/// Timed behaviour written top to bottom. It can `co_await` a `Wait`, another `Routine` (which runs as part of it), a
/// `RoutineHandle` or a `Pending` result. Take parameters by value: references would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Awaiter {
      bool ready;
      promise_type* promise;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(Routine inner);
    Awaiter await_transform(RoutineHandle other);

    template <class P>
    requires requires(P pending) { pending.done(), pending.result(); }
    auto await_transform(P pending) {
      struct ResultAwaiter : Awaiter {
        ResultAwaiter(Awaiter awaiter, P pending) : Awaiter(awaiter), pending(std::move(pending)) {}
        P pending;
        auto await_resume() { return pending.result(); }
      };
      const auto done = [pending] { return pending.done(); };
      return ResultAwaiter(await_transform(Until(done)), pending);
    }

    RoutineState* state = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend struct RoutineState;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace voidlark
