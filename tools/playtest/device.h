#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "platform/core/date_time.h"
#include "playtest/autopilot.h"

namespace voidlark {
class Game;
class Window;
}  // namespace voidlark

namespace voidlark::playtest {

/// The simulated machine that a script plays on, and the game while it runs there.
class Device {
 public:
  /// What the machine keeps from one launch to the next, besides its files.
  struct State {
    DateTime clock;
    bool network = true;
    bool first_ads = true, second_ads = true;
    int launches = 0;
  };

  /// A kill as the system would deal it: `microseconds` into frame `frame` of a launch, the driver and the game both
  /// end at once, with nothing flushed or closed. Frame 0 is never.
  struct Kill {
    int frame = 0;
    int microseconds = 0;
  };

  Device(Options options, uint64_t seed) : Device(std::move(options), seed, Kill{}) {}
  Device(Options options, uint64_t seed, Kill kill);
  ~Device();

  State state() const;
  void Restore(const State& state);
  /// Differs from launch to launch, as a real one does.
  uint64_t seed() const { return seed_ * 1000 + launches_; }

  void Launch();
  void Quit();
  bool running() const { return game_ != nullptr; }
  /// The game has asked for its window to be closed.
  bool closing() const;
  /// Plays on as if it had not.
  void RefuseToClose();

  Autopilot& pilot() { return pilot_; }

  /// Throws if the frame loop caught an exception.
  void Frame();
  /// The game's own share of the last frame, in microseconds of this thread's time: the pilot's and any waiting for
  /// the background left out.
  double frame_microseconds() const { return frame_microseconds_; }
  void Play(float seconds);
  /// False if the seconds ran out first. Plays no frame if it holds already.
  bool PlayUntil(const std::function<bool()>& holds, float seconds);

  /// Lets `use` reach `Prefs`, whether the game runs or not.
  void WithProfile(const std::function<void()>& use);
  /// Lets `use` reach the files of the data folder while the game is not running.
  void WithDataFolder(const std::function<void(const std::filesystem::path&)>& use);
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  const Options options_;
  const uint64_t seed_;
  const Kill kill_;
  int launches_ = 0;
  int frames_ = 0;
  Autopilot pilot_;
  std::unique_ptr<Game> game_;
  /// Opened for the first screenshot.
  std::unique_ptr<Window> window_;
  double frame_microseconds_ = 0;
};

}  // namespace voidlark::playtest
