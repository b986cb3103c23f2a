// What is on the screen, and what a tap would reach. Points and boxes here are those of `Input`: canvas pixels from
// the top left, y down.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace voidlark {

class Control;
class SceneObject;
class ScrollView;
class Text;

/// The topmost object that takes a tap there: a control, or a graphic that blocks. Empty if the tap reaches the world.
Ref<SceneObject> TapTargetAt(Vec2 point);
/// The control that such a tap goes to, usable or not.
Ref<Control> ControlAt(Vec2 point);

/// The bounds of an object's box, whether it can be seen or not.
Rect ScreenRect(const SceneObject& object);
/// The nearest scroll view above the object.
Ref<ScrollView> EnclosingScrollView(const SceneObject& object);

/// Whether to count what a scroll view could bring into sight.
enum class Scrolled { InSight, Anywhere };

/// From the back to the front: those not hidden, faded out, masked or off the screen. They may be covered.
std::vector<Ref<Text>> VisibleTexts(Scrolled scrolled = Scrolled::InSight);
std::vector<Ref<Control>> VisibleControls(Scrolled scrolled = Scrolled::InSight);

/// The first text that a control shows, without tags.
std::string CaptionOf(const Control& control);

}  // namespace voidlark
