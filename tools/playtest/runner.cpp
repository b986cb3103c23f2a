/*
 * Checks every command of a script first, then plays it, forking a process for each launch. The
 * parent runs the commands between launches, and the child those from `launch` until the device
 * stops running. Both work through one Progress in shared memory, so the parent carries on at the
 * line the child reached, with the device state it left. A crash leaves that position behind too,
 * which tells the parent what line to blame.
 */
#include "playtest/runner.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

#include "playtest/commands.h"
#include "playtest/device.h"
#include "playtest/screen.h"

namespace voidlark::playtest {
namespace {

void Report(const Line& line, std::string_view reason) {
  // What the script printed so far comes out before the failure.
  std::fflush(stdout);
  fmt::print(stderr, "FAILED at {}\n  {}\n  {}\n", line.place, line.text, reason);
}

class Runner {
 public:
  Runner(Device& device, const std::vector<Line>& script) : device_(device), script_(script) {
    // Shared and anonymous, so the mapping survives the fork and the child's writes reach the
    // parent. Ordinary members would be copied, and the child's changes to them lost.
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    progress_ = new (memory) Progress;
  }
  ~Runner() { munmap(progress_, sizeof(Progress)); }

  bool Run() {
    for (const Line& line : script_) {
      if (!Attempt(line, [&] { CheckCommand(line); })) return false;
    }
    while (!finished()) {
      if (!(line().words[0].text == "launch" ? ForkLaunch() : Step())) return false;
    }
    return true;
  }

 private:
  /// Shared with the process of a launch.
  struct Progress {
    size_t next_line = 0;
    Device::State device;
    bool failure_reported = false;
  };

  bool finished() const { return progress_->next_line == script_.size(); }
  // At the end of the script the last line stands in, so a failure in the closing Quit still has a
  // place to name. The script must not be empty here; Run sees to that, as an empty one is
  // finished at once.
  const Line& line() const { return script_[std::min(progress_->next_line, script_.size() - 1)]; }

  bool Attempt(const Line& line, const std::function<void()>& action) {
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      Report(line, error.what());
      if (device_.running()) fmt::print(stderr, "{}", DescribeScreen());
      progress_->failure_reported = true;
      return false;
    }
  }

  bool Step() {
    if (!Attempt(line(), [&] { RunCommand(device_, line()); })) return false;
    // Moves on only after success, so after a failure or crash line() is still the command that
    // was running.
    ++progress_->next_line;
    return true;
  }

  /// From `launch` to `quit` or the end of the script.
  bool PlayLaunch() {
    // The first step is the `launch` line itself, which has to run before running() can be true.
    do {
      if (!Step()) return false;
    } while (device_.running() && !finished());
    if (device_.running() && !Attempt(line(), [&] { device_.Quit(); })) return false;
    progress_->device = device_.state();
    return true;
  }

  bool ForkLaunch() {
    // Empties the buffers first, or text still in them would be copied by the fork and printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
      // If the parent dies, the kernel kills the child, so no game is left running alone.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const bool passed = PlayLaunch();
      std::fflush(nullptr);
      // Neither unwinds, as the temporary folder is the parent's. After a failure the game's threads are still running.
      passed ? std::exit(EXIT_SUCCESS) : std::_Exit(EXIT_FAILURE);
    }

    int status = -1;
    waitpid(child, &status, 0);
    // Zero means a normal exit with success; a signal or another exit code gives something else. A
    // failure that the child reported itself is not reported again.
    if (status == 0) {
      device_.Restore(progress_->device);
    } else if (!progress_->failure_reported) {
      Report(line(), WIFSIGNALED(status) ? fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)))
                                         : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
    }
    return status == 0;
  }

  Device& device_;
  const std::vector<Line>& script_;
  Progress* progress_;
};

}  // namespace

bool RunScript(Device& device, const std::vector<Line>& script) { return Runner(device, script).Run(); }

}  // namespace voidlark::playtest
