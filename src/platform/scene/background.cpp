/*
 * Keeps a list of futures, each of which yields a reply for the main thread. Posted jobs start on
 * their own thread, while `Later` stores a deferred future that runs inside `Deliver`.
 */
#include "platform/scene/background.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

#include "platform/scene/guarded.h"

namespace voidlark {
namespace {

std::atomic<bool> is_stopping = false;

}  // namespace

struct Background::Task {
  std::future<std::function<void()>> reply;

  /// A deferred future is a reply that needs no worker.
  bool IsReadyWithin(std::chrono::duration<float> time) const {
    return reply.wait_for(time) != std::future_status::timeout;
  }
};

Background::Background() { is_stopping = false; }

Background::~Background() {
  // Set before the wait below, so that jobs which poll `stopping` can end early.
  is_stopping = true;
  tasks_.clear();  // Waits for the workers.
}

bool Background::stopping() { return is_stopping; }

void Background::Post(Job job) {
  Get().tasks_.push_back(std::make_unique<Task>(Task{std::async(std::launch::async, std::move(job))}));
}

void Background::Later(Ref<Entity> owner, std::function<void()> reply) {
  // The owner is tested at delivery, not here; a null reply is skipped there.
  Job job = [owner, reply = std::move(reply)] { return owner ? reply : nullptr; };
  Get().tasks_.push_back(std::make_unique<Task>(Task{std::async(std::launch::deferred, std::move(job))}));
}

void Background::Deliver() {
  // What a reply posts waits for the next frame.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (!tasks_[i]->IsReadyWithin({})) continue;
    // Moved out first, since a reply may post and so reallocate `tasks_`. The null left behind is
    // erased after the loop.
    const std::unique_ptr<Task> task = std::move(tasks_[i]);
    Guarded(nullptr, "a reply", [&] {
      if (const std::function<void()> reply = task->reply.get()) reply();
    });
  }
  std::erase(tasks_, nullptr);
}

bool Background::Finish(float timeout_seconds) {
  // Runs no reply, and the timeout counts anew for each task.
  return std::ranges::all_of(
      tasks_, [&](const auto& task) { return task->IsReadyWithin(std::chrono::duration<float>(timeout_seconds)); });
}

}  // namespace voidlark
