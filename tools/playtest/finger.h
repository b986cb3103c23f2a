// What a player's fingers do. Each plays the frames that it takes.
#pragma once

#include <optional>

#include "platform/input/input.h"
#include "playtest/script.h"

namespace voidlark {
class Control;
}

namespace voidlark::playtest {

class Device;

void Tap(Device& device, Vec2 point);
void Strike(Device& device, Key key);

/// At an even speed. Resting before the finger lifts keeps a scroll view from gliding on.
void Drag(Device& device, Vec2 from, Vec2 to, float seconds, float rest_seconds = 0);

/// A point at which a tap reaches the control, if it has one now.
std::optional<Vec2> TapPointOf(const Control& control);

/// Waits for the control of that name, path or (if quoted) caption, scrolls it into view and taps it.
/// Gives the reason if it could not.
std::optional<std::string> TapControl(Device& device, const Word& target, float patience_seconds);

}  // namespace voidlark::playtest
