/*
 * Samples a smooth path by cubic Hermite blending, with half the distance between a point's two
 * neighbours as its tangent.
 */
#include "platform/animation/catmull_rom.h"

namespace voidlark {

std::vector<Vec2> SampleCatmullRom(std::span<const Vec2> controls, int per_segment, PathEnds ends) {
  const int count = static_cast<int>(controls.size());
  if (count < 3 || per_segment < 2) return {controls.begin(), controls.end()};

  const bool looped = ends == PathEnds::Looped;
  // Neighbours past the ends wrap when looped, so -1 gives the last point; an open path repeats
  // its end point.
  const auto control = [&](int i) { return controls[looped ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const int segments = looped ? count : count - 1;

  std::vector<Vec2> points;
  points.reserve(segments * per_segment);
  for (int i = 0; i < segments; ++i) {
    const Vec2 from = control(i), to = control(i + 1);
    const Vec2 leaving = (to - control(i - 1)) / 2.f, arriving = (control(i + 2) - from) / 2.f;
    // The last segment must reach t = 1: with four points it takes 0, 1/3, 2/3 and 1, the others
    // 0, 0.25, 0.5 and 0.75.
    const int steps = i == segments - 1 ? per_segment - 1 : per_segment;
    for (int j = 0; j < per_segment; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
      points.push_back((2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * leaving + (3 * t2 - 2 * t3) * to +
                       (t3 - t2) * arriving);
    }
  }
  return points;
}

}  // namespace voidlark
