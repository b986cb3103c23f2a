#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/paths.h"
#include "platform/core/singleton.h"
#include "platform/scene/time.h"

namespace voidlark {

class Registry;

/// Owns the platform's systems and runs them in order, one frame at a time.
class Engine : public Singleton<Engine> {
 public:
  struct Options {
    /// The player's folder: profile, statistics and logs.
    std::filesystem::path data_folder;
    std::filesystem::path content_folder = ContentFolder();
    /// Off for tests and tools, which run silently.
    bool audible = false;
    /// Off, everything stands still and silent from the frame after a loss of focus until the focus returns.
    bool runs_in_background = true;
  };

  explicit Engine(const Options& options);
  /// Lets every object finish, as when the player closes the window.
  ~Engine();

  Registry& registry();

  /// One logic frame. `real_seconds` is the unscaled time since the last one; scaled time always moves by one sixtieth
  /// of a second times the time scale.
  void Frame(float real_seconds = Time::kFrameSeconds);

  /// Asks the main loop to end after this frame.
  static void Quit() { Get().quit_requested_ = true; }
  void CancelQuit() { quit_requested_ = false; }
  bool quit_requested() const { return quit_requested_; }

 private:
  struct Systems;
  std::unique_ptr<Systems> systems_;
  const bool runs_in_background_;
  /// Real seconds spent standing still, which the unscaled clock is still owed.
  double seconds_away_ = 0;
  bool quit_requested_ = false;
};

}  // namespace voidlark
