/*
 * Feeds the pacer display intervals and checks how many game frames it hands out, and how long
 * they are.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace voidlark {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 50, 60, 75, 144, 240}) {
    FramePacer pacer;
    int frames = 0;
    // Ten seconds of refreshes, so about 600 frames whatever the rate.
    for (int i = 0; i < 10 * hertz; ++i) frames += pacer.Advance(1.0 / hertz).count;
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacer, RidesOutJitterAndReportsAStallInFull) {
  FramePacer pacer;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.Advance(1.0 / 60 + (i % 2 ? 0.002 : -0.002)).count, 1);
  const FramePacer::Frames stall = pacer.Advance(3600);
  EXPECT_LT(stall.count, 10);
  // The few frames are stretched so that together they still cover the whole hour.
  EXPECT_FLOAT_EQ(stall.count * stall.seconds, 3600);
  // The stall leaves no backlog behind.
  EXPECT_EQ(pacer.Advance(1.0 / 60).count, 1);
}

}  // namespace
}  // namespace voidlark
