/*
 * Checks two ways of shaping a movement: a curve read from content text and evaluated at one time,
 * and a smooth path sampled through control points.
 */
#include "platform/animation/curve.h"

#include <gtest/gtest.h>

#include "platform/animation/catmull_rom.h"
#include "platform/content/value.h"

namespace voidlark {
namespace {

TEST(Curve, ReadsEveryForm) {
  const struct {
    const char* yaml;
    float time, expected;
  } cases[] = {{"3", 9, 3},
               {"[0, 10, 0]", 0.25f, 5},
               {"{1: 2, 3: 4}", 0, 2},
               {"{1: 2, 3: 4}", 7, 4},
               {"{0: 0, 1 In: 8}", 0.5f, 1},
               {"{0: 0, 1: 8, ease: Step}", 0.99f, 0},
               {"{0: 0, 2: 8, wrap: Loop}", 4.5f, 2},
               {"{0: 0, 2: 8, wrap: PingPong}", 2.5f, 6}};
  // With a length of 2, Loop takes 4.5 back to 0.5 and gives 2, while PingPong reflects 2.5 to 1.5
  // and gives 6. The `In` ease gives 8 * 0.5^3 = 1 halfway.
  for (const auto& [yaml, time, expected] : cases) {
    EXPECT_FLOAT_EQ(Curve::FromContent(Value::Parse(yaml, "curve"))(time), expected) << yaml;
  }
}

TEST(CatmullRom, PassesThroughItsControlPoints) {
  const std::vector<Vec2> controls{{0, 0}, {1, 2}, {4, 2}, {5, -1}};
  const std::vector<Vec2> open = SampleCatmullRom(controls, 4);
  // Four points have three spans of 4 samples, so the last control sits at index 11, not 12.
  ASSERT_EQ(open.size(), 12u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(open[4 * i], controls[i]);
  // Halfway along the middle span the weights are -1, 9, 9, -1 over 16: x = (9 + 36 - 5) / 16 =
  // 2.5.
  EXPECT_EQ(open[6], Vec2(2.5f, 2.3125f));
  EXPECT_EQ(open.back(), controls.back());

  const std::vector<Vec2> looped = SampleCatmullRom(controls, 4, PathEnds::Looped);
  EXPECT_EQ(looped.at(12), controls.back());
  EXPECT_EQ(looped.back(), controls.front());
  EXPECT_EQ(SampleCatmullRom(controls, 1), controls);
}

}  // namespace
}  // namespace voidlark
