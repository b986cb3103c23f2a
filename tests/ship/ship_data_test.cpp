/*
 * Checks how shipData and gameSkills turn stored levels into damage sums, skill indices and the
 * skin worn. Each test writes Prefs first and then enables a record through Load, or starts a
 * flight with Fly, since that is when the values are read.
 */
#include "ship/ship_test.h"
#include "ship/skin.h"

namespace voidlark {

namespace {

class ShipDataTest : public ShipTest {
 protected:
  shipData& Load(const std::string& fields) {
    AddTemplate("item", "shipData: {shipName: Item, " + fields + "}");
    shipData& item = *LoadTemplate("item")->GetComponent<shipData>();
    // Enabled by hand on the template itself, so no ship has to be in the scene.
    item.Enable();
    return item;
  }
};

TEST_F(ShipDataTest, SumsTakeInPowerAndSkillButNotATrialsLevels) {
  Prefs::SetInt("Item shipPower", 4);
  Prefs::SetInt("playerDamage_Index", 99);  // Out of range: counts as the top level, which doubles the damage.
  SetGameState(GameState::tryShip);
  shipData& ship = Load("bulletDamage: 10, damage_Multiply: 0.5");
  // The stored power of 4 gives 10 + 5 * 4 = 30, and the top skill doubles it to 60.
  EXPECT_FLOAT_EQ(ship.sumDamage, 60);
  EXPECT_FALSE(ship.isBuy);

  ship.RefreshSums();
  EXPECT_FLOAT_EQ(ship.sumDamage, 10 + 5 * 10);
  EXPECT_EQ(ship.Level(), 10);
  EXPECT_EQ(Prefs::GetInt("Item shipPower"), 4);
}

TEST_F(ShipDataTest, CompanionsRaiseSkillsAndNeverLowerThem) {
  Prefs::SetInt("Item droneLevel", 3);
  Prefs::SetInt("Item shieldLevel", 3);
  Prefs::SetInt("droneLife_Index", 7);
  Prefs::SetInt("shield_ActiveTime_Index", 5);
  Load("isDrone: true");
  // Level 3 lifts the unset drop rate to 2, but the life index already stands higher and stays at
  // 7.
  EXPECT_EQ(Prefs::GetInt("droneLife_Index"), 7);
  EXPECT_EQ(Prefs::GetInt("droneDropRate_Index"), 2);
  EXPECT_EQ(gameSkills::Instance->shield_Delay_Index, 5);
  EXPECT_LT(gameSkills::Instance->actual_Shield_Delay_Time, 30);
}

TEST_F(ShipDataTest, ATrialSkinIsWornForOneFlight) {
  Prefs::SetInt("Ship_Lark_skin", 1);
  Prefs::SetInt("Ship Skin", 2);
  Fly();
  EXPECT_EQ(Skin::ActiveSkin->displayName, "Void");
  Fly();
  // The trial skin is still on record here, yet the second flight wears the owned skin 1.
  EXPECT_EQ(Prefs::GetInt("Start Skin"), 2);
  EXPECT_EQ(Skin::ActiveSkin->displayName, "Ember");
}

}  // namespace

}  // namespace voidlark
