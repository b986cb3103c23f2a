/*
 * Turns the touches and keys of a script into input, with frames played between press, move and
 * release so that the game sees each. TapControl() looks its control up anew on each round, taps
 * it if a point of it can be reached, and otherwise drags the scroll views around it, until
 * patience ends and WhyNot() names the obstacle. A frame may destroy a control or a view, so a Ref
 * is tested again after frames are played.
 */
#include "playtest/finger.h"

#include "platform/render/view.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "playtest/device.h"

namespace voidlark::playtest {
namespace {

constexpr float kPressSeconds = 0.05f;
/// Canvas pixels a frame; nobody aims at a control that moves faster.
constexpr float kStillSpeed = 2;
/// A shorter drag would count as a tap.
constexpr float kShortestDrag = 40;

// A box wholly off the canvas comes out with min beyond max, so its size can be negative.
Rect OnScreen(const Rect& box) { return {glm::max(box.min, Vec2()), glm::min(box.max, CanvasSize())}; }
Vec2 CenterOf(const Control& control) { return ScreenRect(control.object()).center(); }

/// The front ones first.
std::vector<Ref<Control>> ControlsCalled(const Word& target) {
  std::vector<Ref<Control>> controls = VisibleControls(Scrolled::Anywhere);
  std::erase_if(controls, [&](const Ref<Control>& control) {
    // The added slashes make whole names match: "Shop/Buy" finds "Menu/Shop/Buy" but not
    // "Menu/BigShop/Buy".
    return target.quoted ? CaptionOf(*control) != target.text
                         : !("/" + control->object().path()).ends_with("/" + target.text);
  });
  std::ranges::reverse(controls);
  return controls;
}

struct Stroke {
  Vec2 from, to;
};

/// The drag that brings a point toward the middle of a view, if that is needed and the view is not covered.
std::optional<Stroke> StrokeToward(const ScrollView& view, Vec2 point) {
  const int axis = view.horizontal ? 0 : 1;
  const Rect port = OnScreen(ScreenRect(*view.content->object().parent()));
  // The stroke is centred in the port, so 0.6 of its length keeps both ends inside. For a port
  // from 0 to 1000 and a point at 1400, the way is -900, cut to -600: the finger goes from 800 to
  // 200. The max with 0 keeps the bounds of clamp in order when the port is off screen.
  const float longest = std::max(0.6f * port.size()[axis], 0.f);
  Vec2 way;
  way[axis] = std::clamp(port.center()[axis] - point[axis], -longest, longest);
  if (!view.usable() || glm::length(way) < kShortestDrag) return {};

  const Stroke stroke{port.center() - way / 2.f, port.center() + way / 2.f};
  const Ref<SceneObject> touched = TapTargetAt(stroke.from);
  return touched && touched->IsWithin(view.object()) ? std::optional(stroke) : std::nullopt;
}

/// One drag in the innermost scroll view that wants one. True if the control ended up further along.
bool ScrollToward(Device& device, const Ref<Control>& control) {
  for (auto view = EnclosingScrollView(control->object()); view; view = EnclosingScrollView(view->object())) {
    const Vec2 before = CenterOf(*control);
    const std::optional<Stroke> stroke = StrokeToward(*view, before);
    if (!stroke) continue;
    Drag(device, stroke->from, stroke->to, 0.2f, 0.2f);
    device.PlayUntil([&] { return !view || !view->moving(); }, 2);
    if (!control || !view) return false;
    // Too little progress along the stroke means that this view has no more to give, so the next
    // one out gets a turn.
    if (glm::dot(CenterOf(*control) - before, Normalized(stroke->to - stroke->from)) > kStillSpeed) return true;
  }
  return false;
}

std::string WhyNot(const Word& target) {
  const std::vector<Ref<Control>> controls = ControlsCalled(target);
  if (controls.empty()) return "no such control is shown";
  const auto usable = std::ranges::find_if(controls, [](const Ref<Control>& control) { return control->usable(); });
  if (usable == controls.end()) return controls[0]->object().path() + " is disabled";
  const std::string path = (*usable)->object().path();
  if (TapPointOf(**usable)) return path + " never stood still";
  const Ref<SceneObject> cover = TapTargetAt(CenterOf(**usable));
  return cover ? path + " is covered by " + cover->path() : path + " takes no taps where it is";
}

}  // namespace

void Tap(Device& device, Vec2 point) {
  const Autopilot::HandsOff hands_off(device.pilot());
  Input::PressPointer(point);
  device.Play(kPressSeconds);
  Input::ReleasePointer(point);
  device.Play(kPressSeconds);
}

// Unlike Tap() and Drag(), this does not take the pilot's hands off.
void Strike(Device& device, Key key) {
  Input::PressKey(key);
  device.Play(kPressSeconds);
  Input::ReleaseKey(key);
  device.Play(kPressSeconds);
}

void Drag(Device& device, Vec2 from, Vec2 to, float seconds, float rest_seconds) {
  const Autopilot::HandsOff hands_off(device.pilot());
  Input::PressPointer(from);
  device.Frame();
  // At least one frame, which avoids dividing by zero; the last step lands on the end point.
  const int frames = std::max(RoundToInt(seconds / Time::kFrameSeconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    device.Frame();
  }
  device.Play(rest_seconds);
  Input::ReleasePointer(to);
  device.Frame();
}

// Tries the centre, then points 30% of the size away from it, nine in all, so a partly covered
// control can still be tapped.
std::optional<Vec2> TapPointOf(const Control& control) {
  const Rect box = ScreenRect(control.object());
  for (const float y : {0.f, -0.3f, 0.3f}) {
    for (const float x : {0.f, -0.3f, 0.3f}) {
      const Vec2 point = box.center() + box.size() * Vec2(x, y);
      if (OnScreen(box).Contains(point) && ControlAt(point).get() == &control) return point;
    }
  }
  return {};
}

std::optional<std::string> TapControl(Device& device, const Word& target, float patience_seconds) {
  constexpr int kMostDrags = 200;
  // The game's clocks stand still, so the patience would never run out.
  if (!Input::focused()) return "the window does not have the focus";
  double deadline = Time::precise_unscaled_now() + patience_seconds;
  int drags = 0;
  do {
    std::vector<Ref<Control>> controls = ControlsCalled(target);
    std::erase_if(controls, [](const Ref<Control>& control) { return !control->usable(); });
    const auto in_reach =
        std::ranges::find_if(controls, [](const Ref<Control>& c) { return TapPointOf(*c).has_value(); });

    if (in_reach != controls.end()) {
      const Ref<Control> control = *in_reach;
      const Vec2 before = CenterOf(*control);
      device.Frame();
      // The frame just played shows whether the control stands still. Here continue goes to the
      // deadline test, not straight to another round.
      if (!control || !control->usable() || glm::distance(before, CenterOf(*control)) > kStillSpeed) continue;
      // Asked again, as that frame may have covered the earlier point.
      if (const std::optional<Vec2> point = TapPointOf(*control)) return Tap(device, *point), std::nullopt;
    } else {
      // A long list may take many drags; only waiting uses up the patience.
      const double start = Time::precise_unscaled_now();
      if (!controls.empty() && ScrollToward(device, controls[0]) && ++drags < kMostDrags) {
        // The extra frame makes up for the one played below. From the drag numbered kMostDrags on,
        // the deadline stays put, so the loop ends.
        deadline += Time::precise_unscaled_now() - start + Time::kFrameSeconds;
      }
      device.Frame();
    }
  } while (Time::precise_unscaled_now() <= deadline);
  return WhyNot(target);
}

}  // namespace voidlark::playtest
