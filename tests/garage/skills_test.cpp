/*
 * Spins the skill wheel once for each of its twelve slots and compares the skill shown, its level
 * and the prize with what the slot promises. The draw is forced through the slot weights, so no
 * luck is involved. One screen serves the whole loop, and levels and stocks add up from spin to
 * spin.
 */
#include "foundation/balances.h"
#include "garage/skills/game_skills_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/prize_wheel.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using SkillWheel = EngineTest;

TEST_F(SkillWheel, EachSlotRaisesTheSkillOnItsFaceAndPaysItsPrizeThoughTheScreenCloses) {
  // Listed in slot order. Apart from Coins no key occurs twice, so a stock of 1 is also the total
  // after its spin.
  const std::pair<const char*, int> prizes[] = {{"Inventory_startShip1", 1}, {"Inventory_extraLife", 1},
                                                {"Inventory_startShip2", 1}, {"Inventory_Bomb", 1},
                                                {"Inventory_startShip3", 1}, {"Coins", 5000},
                                                {"Inventory_startShip4", 1}, {"Inventory_Retarder", 1},
                                                {"Inventory_startShip5", 1}, {"Coins", 1000},
                                                {"Inventory_startShip6", 1}, {"diamond", 1}};
  LoadScene("- {name: Canvas, from: ui/canvas, children: [{name: HeaderBack}, {include: garage/skill_wheel}]}");
  const Ref<SceneObject> window = Find("Canvas")->FindChild("SkillWheel");
  gameSkillsController& screen = *window->GetComponent<gameSkillsController>();

  for (int slot = 0; slot < 12; ++slot) {
    // Only the wanted slot has any weight, so the draw cannot land elsewhere.
    for (int i = 0; i < 12; ++i) screen.wheel->slots[i]->weight = i == slot ? 1 : 0;
    // Exactly the price of one spin, so the coins left afterwards are the prize alone, such as
    // 5000.
    Balances::SetCoins(gameSkillsController::SpinPrice());
    window->SetActive(true);
    screen.SpinWheel();
    Frames(2);
    // Closes the screen soon after the spin began; the skill and the prize must not depend on it
    // staying open.
    window->SetActive(false);

    const Picture face = screen.wheel->slots[slot]->object().FindChild("Icon")->GetComponent<Image>()->image;
    EXPECT_EQ(screen.skillIcon->image, face) << slot;
    // Two slots that raised the same skill would bring it to 2, so a level of 1 also shows that
    // their skills differ.
    EXPECT_EQ(gameSkillsController::getSkillLevel(screen.selectedSkill), 1) << slot;
    EXPECT_EQ(Balances::Of(prizes[slot].first), prizes[slot].second) << slot;
  }
}

}  // namespace
}  // namespace voidlark
