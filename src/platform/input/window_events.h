#pragma once

#include <functional>

#include "platform/core/math.h"

union SDL_Event;

namespace voidlark {

/// Passes one of the window's events on to `Input`, if it is input. `to_canvas` maps a point in window coordinates to
/// canvas pixels from the top left.
void FeedInput(const SDL_Event& event, const std::function<Vec2(Vec2)>& to_canvas);

}  // namespace voidlark
