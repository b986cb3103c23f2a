#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/scene/ref.h"

namespace voidlark {

/// A result that arrives in a later frame. `co_await` it in a routine, which gets the value or the exception.
template <class T>
class Pending {
 public:
  bool done() const { return state_->value || state_->error; }
  T result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->value.value();
  }

  // For whoever produces the result, on the main thread.
  void Resolve(T value) const { state_->value.emplace(std::move(value)); }
  void Fail(std::exception_ptr error) const { state_->error = error; }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Runs slow work on other threads and hands the results to the main thread at the start of a later frame.
class Background : public Singleton<Background> {
 public:
  /// Runs on a worker, touching nothing of the scene, and returns what the main thread is to do with the result.
  /// It should give up soon after `stopping` turns true.
  using Job = std::function<std::function<void()>()>;

  Background();
  ~Background();

  static void Post(Job job);

  /// Runs `work` on a worker; its result or exception arrives through the `Pending`.
  template <class Work>
  static Pending<std::invoke_result_t<Work>> Run(Work work) {
    Pending<std::invoke_result_t<Work>> pending;
    Post([pending, work = std::move(work)]() mutable -> std::function<void()> {
      try {
        return [pending, value = work()]() mutable { pending.Resolve(std::move(value)); };
      } catch (...) {
        return [pending, error = std::current_exception()] { pending.Fail(error); };
      }
    });
    return pending;
  }

  /// Runs `reply` at the start of the next frame, unless its owner is gone by then. For the local services.
  static void Later(Ref<Entity> owner, std::function<void()> reply);

  /// True once the game is closing. Safe on any thread.
  static bool stopping();

  /// Delivers what has finished, in the order in which it was posted.
  void Deliver();
  /// Waits for the workers, so that a simulated run is the same every time. False if the time ran out.
  bool Finish(float timeout_seconds);

 private:
  struct Task;
  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace voidlark
