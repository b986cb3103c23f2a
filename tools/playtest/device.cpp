/*
 * Drives one instance of the game inside this process, a frame at a time, on a set clock and a
 * seed made from the launch count. Whatever passes time ends in Frame(), which finishes background
 * work, lets the pilot act and then steps the engine, so spans are counted in frames. Clock,
 * network and ad switches are process-wide; State gathers them with the launch count. Frame()
 * needs a Launch() before it.
 */
#include "playtest/device.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "app/game.h"
#include "platform/core/random.h"
#include "platform/net/reachability.h"
#include "platform/render/window.h"
#include "platform/scene/background.h"
#include "platform/scene/guarded.h"
#include "platform/services/ad_supply.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui.h"

namespace voidlark::playtest {
namespace {

constexpr float kRequestPatienceSeconds = 60;

double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void FailOnCaughtException() {
  if (!CaughtExceptions().empty()) throw std::runtime_error("the frame loop caught: " + CaughtExceptions().front());
}

/// Takes the driver first, so that its status tells the kill from a failure, then the game's own process.
[[noreturn]] void KillEverything() {
  kill(getppid(), SIGKILL);
  raise(SIGKILL);
  // SIGKILL cannot be caught or blocked, so this line only satisfies [[noreturn]].
  std::abort();
}

}  // namespace

Device::Device(Options options, uint64_t seed, Kill kill) : options_(std::move(options)), seed_(seed), kill_(kill) {
  // The same time and zone everywhere, so that a script plays alike on every day and machine.
  setenv("TZ", "UTC", 1);
  tzset();
  Restore({.clock = DateTime(2027, 3, 1, 12)});
}

Device::~Device() = default;

Device::State Device::state() const {
  using enum AdSupply::Network;
  return {DateTime::UtcNow(), Reachability::IsSwitchedOn(), AdSupply::IsSwitchedOn(kFirst),
          AdSupply::IsSwitchedOn(kSecond), launches_};
}

void Device::Restore(const State& state) {
  DeviceClock::Set(state.clock);
  Reachability::Switch(state.network);
  AdSupply::Switch(AdSupply::Network::kFirst, state.first_ads);
  AdSupply::Switch(AdSupply::Network::kSecond, state.second_ads);
  launches_ = state.launches;
}

void Device::Launch() {
  // Counted before seeding: with seed 7 the first launch draws from 7001 and the second from 7002.
  // Restoring an earlier count repeats the seeds that followed it.
  ++launches_;
  Random::Seed(seed());
  frames_ = 0;
  game_ = std::make_unique<Game>(options_);
  Frame();
}

void Device::Quit() {
  if (kill_.frame > 0) fmt::print(stderr, "the launch ended after {} frames, before the kill\n", frames_);
  window_.reset();
  game_.reset();
  // Last, so that exceptions caught while the game shut down count too.
  FailOnCaughtException();
}

bool Device::closing() const { return game_->engine().quit_requested(); }
void Device::RefuseToClose() { game_->engine().CancelQuit(); }

void Device::Frame() {
  if (!Background::Get().Finish(kRequestPatienceSeconds))
    throw std::runtime_error("work in the background never finished");
  // Frames are counted only when a kill is set. Zero microseconds kills before the frame starts;
  // otherwise a thread counts down beside it, and a delay longer than the frame strikes later on.
  if (kill_.frame > 0 && ++frames_ == kill_.frame) {
    if (kill_.microseconds == 0) KillEverything();
    std::thread([delay = std::chrono::microseconds(kill_.microseconds)] {
      std::this_thread::sleep_for(delay);
      KillEverything();
    }).detach();
  }
  pilot_.Act();
  const double start = ThreadMicroseconds();
  game_->engine().Frame();
  frame_microseconds_ = ThreadMicroseconds() - start;
  FailOnCaughtException();
}

void Device::Play(float seconds) {
  PlayUntil([] { return false; }, seconds);
}

bool Device::PlayUntil(const std::function<bool()>& holds, float seconds) {
  // Tests before each frame and once more after the last: two frames allow three tests, and zero
  // seconds one test and no frame.
  for (int frames_left = RoundToInt(seconds / Time::kFrameSeconds); !holds(); --frames_left) {
    if (frames_left <= 0) return false;
    Frame();
  }
  return true;
}

void Device::WithProfile(const std::function<void()>& use) {
  if (running()) return use();
  // The folder comes first because Prefs takes its path, and goes last because locals are
  // destroyed in reverse.
  const DataFolder folder(options_.data_dir);
  const Prefs prefs(DataFolder::Path());
  // Opening it has mended it, so the game would never learn of the damage.
  if (const auto notice = Prefs::TakeNotice()) throw std::runtime_error(*notice);
  use();
}

void Device::WithDataFolder(const std::function<void(const std::filesystem::path&)>& use) {
  if (running()) throw std::runtime_error("not while the game is running");
  const DataFolder folder(options_.data_dir);
  use(DataFolder::Path());
}

void Device::SaveScreenshot(const std::filesystem::path& file) {
  if (!window_) window_ = std::make_unique<Window>(Window::Options{.offscreen = true});
  // A bare file name has no parent path; absolute() gives it one.
  create_directories(absolute(file).parent_path());
  window_->SaveScreenshot(file, [](Painter& painter) { Ui::Get().Draw(painter); });
  FailOnCaughtException();
}

}  // namespace voidlark::playtest
