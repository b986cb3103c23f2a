#pragma once

#include "platform/input/input.h"
#include "platform/ui/queries.h"
#include "support/engine_test.h"

namespace voidlark {

/// A canvas worked through the pointer, as a player does. Points count from the top left.
class UiTest : public EngineTest {
 protected:
  /// `children` is a YAML list, indented by at least four spaces.
  void LoadCanvas(const std::string& children) {
    LoadScene("- name: Canvas\n  from: ui/canvas\n  children:" + children);
  }

  static Vec2 MiddleOf(std::string_view name) { return ScreenRect(*Find(name)).center(); }

  void Tap(Vec2 point) {
    Input::PressPointer(point);
    Input::ReleasePointer(point);
    Frames(2);
  }
  void Tap(std::string_view name) { Tap(MiddleOf(name)); }

  /// Leaves the finger down.
  void Pull(Vec2 from, Vec2 way, int frames) {
    Input::PressPointer(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      Input::MovePointer(from + way * (static_cast<float>(i) / frames));
      Frames(1);
    }
  }
  void Lift() {
    Input::ReleasePointer(Input::pointer());
    Frames(1);
  }

  /// Notes `name` in `heard` whenever the event fires.
  template <class... Args>
  void Listen(Event<Args...>& event, std::string name) {
    event.Subscribe(Find("Canvas"),
                    [this, name](Args... args) { heard.push_back((name + ... + fmt::format(" {}", args))); });
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

}  // namespace voidlark
