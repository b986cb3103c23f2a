/*
 * Ties real time to logic frames. Each round takes in the window's events, asks the pacer how many
 * frames the elapsed time is worth, runs them, and then either draws once or sleeps.
 */
#include "platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/input/window_events.h"
#include "platform/render/window.h"
#include "platform/ui/ui.h"

namespace voidlark {
namespace {

/// Unlike the steady clock it runs on while the machine sleeps, as the server's clock does.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// False once the window has been closed.
bool PollEvents(const Window& window) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Returns at once, leaving later events in the queue unread.
    if (event.type == SDL_QUIT) return false;
    FeedInput(event, [&](Vec2 point) { return window.ToCanvas(point); });
  }
  return true;
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  FramePacer pacer;
  double last = SecondsSinceBoot();
  while (!engine.quit_requested() && PollEvents(window)) {
    const double now = SecondsSinceBoot();
    // `last` becomes `now` in the same step, so no time is lost or counted twice between rounds.
    const FramePacer::Frames frames = pacer.Advance(now - std::exchange(last, now));
    // After 50 ms the pacer gives 3 frames of about 16.7 ms each, followed by a single draw.
    for (int i = 0; i < frames.count; ++i) engine.Frame(frames.seconds);
    if (frames.count > 0) {
      window.Draw([](Painter& painter) { Ui::Get().Draw(painter); });
    } else {
      // With 10 ms gathered no frame is due, so this sleeps for the remaining 6.7 ms or so instead
      // of spinning.
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.seconds_to_next_frame()));
    }
  }
}

}  // namespace voidlark
