/*
 * Feeds random input to the game until the time is up. Each round performs one action, has the
 * device refuse to close, and compares a signature of the screen with the last one that differed.
 * The dice are seeded from the device, so the choices follow from the seed, the starting frame and
 * what the screen offers.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <random>

#include "platform/input/input.h"
#include "platform/render/view.h"
#include "platform/scene/scenes.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"
#include "playtest/device.h"
#include "playtest/finger.h"
#include "playtest/screen.h"

namespace voidlark::playtest {
namespace {

constexpr double kStuckSeconds = 60;

/// Digits are left out: a countdown ticks on a screen that nobody can leave.
std::string ScreenSignature() {
  // Built from the scene name, the paths of the visible controls and the shown texts. "Wave 12"
  // and "Wave 13" give the same signature, so a change of digits alone does not count as progress.
  std::string signature = Scenes::active_name();
  for (const Ref<Control>& control : VisibleControls()) signature += control->object().path();
  for (const std::string& text : ShownTexts()) signature += text;
  std::erase_if(signature, [](char c) { return c >= '0' && c <= '9'; });
  return signature;
}

/// Has dice of its own, so that it leaves the game's alone.
class Monkey {
 public:
  // The frame is added so that monkeys started in different frames of one run do not repeat the
  // same rolls.
  explicit Monkey(Device& device) : device_(device), dice_(device.seed() + Time::frame()) {}

  void Act() {
    // The bounds are cumulative: 50 in 100 rolls tap a control, the next 10 tap one twice, the
    // next 10 tap any point, and so on.
    const int roll = Below(100);
    if (roll < 50) {
      Tap(device_, SomeControl());
    } else if (roll < 60) {
      const Vec2 point = SomeControl();
      Tap(device_, point);
      Tap(device_, point);
    } else if (roll < 70) {
      Tap(device_, Anywhere());
    } else if (roll < 85) {
      const Vec2 from = Anywhere(), to = Anywhere();
      Drag(device_, from, to, SecondsUpTo(0.6f));
    } else if (roll < 94) {
      // Rolls 85 to 90 press Escape, and 91 to 93 press a key picked from them all.
      Strike(device_, roll < 91 ? Key::Escape : static_cast<Key>(Below(kKeyCount)));
    } else if (roll < 97) {
      constexpr std::array kTexts{"a", "Zz 9", "<b>", "é", "'\"%{}"};
      Input::TypeText(kTexts[Below(kTexts.size())]);
    } else {
      Input::SetFocus(false);
      device_.Play(SecondsUpTo(1));
      Input::SetFocus(true);
    }
    device_.Play(SecondsUpTo(0.5f));
  }

 private:
  // The top must not be zero, as it is a divisor. SomeControl calls this only while its list has
  // entries.
  int Below(size_t top) { return static_cast<int>(dice_() % top); }
  float Fraction() { return static_cast<float>(Below(1000)) / 1000; }
  // Never less than one frame, even when the fraction is 0.
  float SecondsUpTo(float most) { return Time::kFrameSeconds + most * Fraction(); }
  Vec2 Anywhere() { return CanvasSize() * Vec2{Fraction(), Fraction()}; }

  Vec2 SomeControl() {
    std::vector<Ref<Control>> controls = VisibleControls();
    while (!controls.empty()) {
      const auto control = controls.begin() + Below(controls.size());
      // A control without a tap point is dropped and another drawn, so the loop ends after at most
      // one try for each. If none is left, any point will do.
      if (const std::optional<Vec2> point = TapPointOf(**control)) return *point;
      controls.erase(control);
    }
    return Anywhere();
  }

  Device& device_;
  std::mt19937_64 dice_;
};

}  // namespace

void RunMonkey(Device& device, float seconds) {
  Monkey monkey(device);
  const double start = Time::precise_unscaled_now(), end = start + seconds;
  double changed_at = Time::precise_unscaled_now();
  std::string screen = ScreenSignature();
  while (Time::precise_unscaled_now() < end) {
    monkey.Act();
    device.RefuseToClose();
    if (const std::string now = ScreenSignature(); now != screen) {
      screen = now;
      changed_at = Time::precise_unscaled_now();
    } else if (Time::precise_unscaled_now() - changed_at > kStuckSeconds) {
      throw std::runtime_error("no input has changed the screen for a minute");
    }
  }
  // So that a long run can add up the time it really played.
  fmt::print("the monkey played {:.2f} s\n", Time::precise_unscaled_now() - start);
}

}  // namespace voidlark::playtest
