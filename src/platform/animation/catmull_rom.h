#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace voidlark {

enum class PathEnds { Open, Looped };

/// Points on the smooth, uniform curve through the control points, `per_segment` for each gap between two. Point
/// i * `per_segment` is control point i, except that the very last point is the end: the last control point, or the
/// first again when looped. With fewer than three control points or two points a segment, gives the control points.
std::vector<Vec2> SampleCatmullRom(std::span<const Vec2> controls, int per_segment, PathEnds ends = PathEnds::Open);

}  // namespace voidlark
