// The fixed measures of the screen.
#pragma once

#include "platform/core/math.h"

namespace voidlark {

inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;
inline constexpr float kPixelsPerUnit = 128;

inline Vec2 CanvasSize() { return {kCanvasWidth, kCanvasHeight}; }

/// The largest box of the canvas's shape in the middle of a surface, in whole pixels.
inline Rect Letterbox(Vec2 surface) {
  const float scale = std::min(surface.x / kCanvasWidth, surface.y / kCanvasHeight);
  const Vec2 size = glm::max(glm::round(CanvasSize() * scale), 1.f);
  const Vec2 corner = glm::floor((surface - size) / 2.f);
  return {corner, corner + size};
}

}  // namespace voidlark
