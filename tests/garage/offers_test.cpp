/*
 * Checks what an upgrade step in the garage costs, what keeps it closed, and that a step of power
 * is felt in flight. The first two tests edit or read a ship's record, build an offer from it and
 * compare the offer or the balances with the expected ones. The last one goes through the stored
 * power level instead and measures the damage of a shot before and after.
 */
#include "garage/offers.h"

#include "economy/locks/locked_item.h"
#include "foundation/balances.h"
#include "ship/ship_test.h"

namespace voidlark {
namespace {

class GarageOffers : public ShipTest {
 protected:
  // Returns the template's own component and not a copy, so a change made through the reference is
  // what a later offer sees.
  static shipData& Record(std::string_view id) {
    shipData& record = *LoadTemplate(id)->GetComponent<shipData>();
    record.Enable();
    return record;
  }
};

TEST_F(GarageOffers, AStepIsPaidWholeOrNotAtAllAndOnlyInWhatItsFlagsName) {
  // Payments start from 100 coins, 2 diamonds, 5 crystals and 4 cards. The first row takes 60
  // coins and 3 cards, leaving 40 and 1. In the third the coins would suffice but 3 diamonds do
  // not, so the coins stay untouched too. The last is affordable and fails only on its level.
  const struct {
    currency step;
    bool paid;
    int coins, diamonds, crystals, cards;
  } cases[] = {
      {{.diamond = false, .droneCard = true, .price = 3, .coinPrice = 60}, true, 40, 2, 5, 1},
      {{.diamond = false, .crystal = true, .price = 5}, true, 100, 2, 0, 4},
      {{.diamond = true, .price = 3, .coinPrice = 60}, false, 100, 2, 5, 4},
      {{.diamond = false, .coinPrice = 101}, false, 100, 2, 5, 4},
      {{.diamond = false, .coinPrice = 1, .finishedLevel = 9}, false, 100, 2, 5, 4},
  };
  shipData& drone = Record("drones/kinds/gunner");
  for (const auto& test : cases) {
    Balances::SetCoins(100);
    Balances::SetDiamonds(2);
    Balances::SetCrystals(5);
    Balances::SetDroneCards(4);
    drone.powerUpdateCurrency[1] = test.step;
    EXPECT_EQ(PowerOffer(drone).Pay(), test.paid);
    EXPECT_EQ(std::tuple(Balances::Coins(), Balances::Diamonds(), Balances::Crystals(), Balances::DroneCards()),
              std::tuple(test.coins, test.diamonds, test.crystals, test.cards));
  }
}

TEST_F(GarageOffers, GatesFallWithProgressButOpenNothingWithoutTheFunds) {
  shipData& lark = Record("ship/bodies/lark");
  const lockedItem entry{
      .garageData_ = lark, .powerUpdateFinishedLevel = {5}, .fireUpdateFinishedLevel = std::vector(12, 7)};
  entry.WriteGarageGates(4, true);
  EXPECT_EQ(PowerOffer(lark).gate, 5);
  EXPECT_EQ(FireOffer(lark).gate, 7);

  Prefs::SetInt(keys::kLevelCompleted, 6);
  // Level 6 is past the gate of 5, so the offer is open, but without the funds it is still not
  // available.
  EXPECT_TRUE(PowerOffer(lark).open());
  EXPECT_FALSE(PowerOffer(lark).available());
  entry.WriteGarageGates(0, false);
  // Level 6 does not reach the earlier gate of 7, so it is the second write that lets this one
  // open.
  EXPECT_TRUE(FireOffer(lark).open());
}

TEST_F(GarageOffers, AStepOfPowerHitsHarderInTheNextLevel) {
  // Starts a new flight and stops at the first frame in which the target has lost health. If
  // nothing hits within 120 frames the result is 0, which the assertion below catches.
  const auto damage_of_a_shot = [this] {
    Fly();
    const MoveEnemy& target = AddTarget({0, 0});
    for (int frame = 0; frame < 120 && DamageTo(target) == 0; ++frame) Frames(1);
    return DamageTo(target);
  };
  const float before = damage_of_a_shot();
  // Raises the stored level directly, without paying, and takes effect when the next flight
  // starts.
  Balances::Add(LevelKey(Record("ship/bodies/lark")), 1);
  ASSERT_GT(before, 0);
  EXPECT_GT(damage_of_a_shot(), before * 1.05f);
}

}  // namespace
}  // namespace voidlark
