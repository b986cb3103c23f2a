/*
 * Checks that granting a prize changes the stored stock it belongs to and nothing else. The tests
 * grant by kind or by a list of named rewards, then read the result back from Prefs. Comparing the
 * list of stored keys, not just one value, exposes a write that went astray.
 */
#include "economy/grants.h"

#include "foundation/balances.h"
#include "ship/ship_data.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using GrantsTest = EngineTest;
using Kind = specOfferEvent;

TEST_F(GrantsTest, EachKindAddsToItsOwnKeyAlone) {
  const std::pair<Kind, const char*> cases[] = {{Kind::firePower, "Inventory_Bullet"},
                                                {Kind::superPower, "Inventory_superPower"},
                                                {Kind::extraLife, "Inventory_extraLife"},
                                                {Kind::shield, "Inventory_Shield"},
                                                {Kind::bomb, "Inventory_Bomb"},
                                                {Kind::retarder, "Inventory_Retarder"},
                                                {Kind::gem1, "gem0"},
                                                {Kind::gem10, "gem9"},
                                                {Kind::coins, "Coins"},
                                                {Kind::diamonds, "diamond"},
                                                {Kind::blueLootBox, "blueLootBox"},
                                                {Kind::silverLootBox, "silverLootBox"},
                                                {Kind::goldLootBox, "goldLootBox"},
                                                {Kind::droneCard, "droneCard"},
                                                {Kind::shieldCard, "shieldCard"}};
  for (const auto& [kind, key] : cases) {
    Prefs::DeleteAll();
    // 5 and then -7 leave -2: amounts add up, and a negative total is stored as it is, with no
    // stop at zero.
    Grants::Grant(kind, 5);
    Grants::Grant(kind, -7);
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre(key));
    EXPECT_EQ(Prefs::GetInt(key), -2) << key;
  }
}

TEST_F(GrantsTest, UnknownKindsAndNamesGrantNothing) {
  Prefs::DeleteAll();
  for (const int kind : {-1, 24, 99, 110, 210}) Grants::Grant(static_cast<Kind>(kind), 5);
  // A name carries the stored index, so Gem3 fills gem3, whereas the kind gem1 fills gem0. Gem10
  // lies past gem9 and grants nothing, as does randomGem.
  const RewardEntry rewards[] = {{{}, "randomGem", 5}, {{}, "Gem3", 2}, {{}, "Gem10", 5}};
  Grants::Grant(rewards);
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("gem3"));
}

TEST_F(GrantsTest, AGrantedShipIsSelectedAndSharesInRandomGems) {
  // An amount of 0 still hands over the ship, and ship05 is stored as 4 because the garage counts
  // from zero.
  Grants::Grant(Kind::ship05, 0);
  EXPECT_EQ(Prefs::GetInt(keys::kGarageShip), 4);
  for (int i = 0; i < 40; ++i) Grants::Grant(Kind::autoGem, 1);
  EXPECT_GT(Balances::Gem(0), 0);
  EXPECT_GT(Balances::Gem(4), 0);
  // A sum of 40 proves that no gem went to a stock other than these two.
  EXPECT_EQ(Balances::Gem(0) + Balances::Gem(4), 40);
}

}  // namespace
}  // namespace voidlark
