/*
 * Checks the weighted draw on its own, then a whole wheel run frame by frame. The wheel loaded
 * here has weight on its middle slot alone, so the winner is certain, and each slot's result is
 * listened to, so that a payment to the wrong slot or a second payment shows up in `heard`.
 */
#include "platform/ui/prize_wheel.h"

#include "platform/ui/ui_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;

TEST(PickByWeight, EachWeightTakesItsShareAndNoneNeverWins) {
  const float weights[] = {0, 1, 0, 3, 0};
  // The weights add up to 4, so slot 1 ends at a roll of 0.25: 0.24 falls in it and 0.26 in slot
  // 3. The rolls 0 and 1 must not land on the weightless slots at either end.
  const std::pair<float, int> cases[] = {{0, 1}, {0.24f, 1}, {0.26f, 3}, {1, 3}};
  for (const auto& [roll, slot] : cases) EXPECT_EQ(PickByWeight(weights, roll), slot) << roll;
}

class Wheel : public UiTest {
 protected:
  Ref<PrizeWheel> LoadWheel() {
    LoadCanvas("\n    - {name: Wheel, from: ui/prize_wheel, with: {slots: [{weight: 0}, {text: WIN}, {weight: 0}]}}");
    const Ref<PrizeWheel> wheel = The<PrizeWheel>("Wheel");
    for (int i = 0; i < 3; ++i) Listen(wheel->slots[i]->result, fmt::format("slot {}", i));
    return wheel;
  }
};

TEST_F(Wheel, StopsWithTheWinnerUnderThePointerAndPaysOnce) {
  const Ref<PrizeWheel> wheel = LoadWheel();
  wheel->Spin();
  Frames(60);
  // Asked again in mid-spin, the wheel must neither start over nor pay twice.
  wheel->Spin();
  Frames(190);
  EXPECT_FALSE(wheel->spinning());
  EXPECT_THAT(TakeHeard(), ElementsAre("slot 1"));
  EXPECT_NEAR(wheel->slots[1]->object().up().y, 1, 0.2f);
}

TEST_F(Wheel, ClosedInMidSpinItStillPays) {
  const Ref<PrizeWheel> wheel = LoadWheel();
  wheel->Spin();
  Frames(10);
  wheel->object().SetActive(false);
  EXPECT_THAT(TakeHeard(), ElementsAre("slot 1"));
}

}  // namespace
}  // namespace voidlark
