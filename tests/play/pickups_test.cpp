/*
 * Checks what dying enemies leave behind and what the ship gains by catching it. Drops are drawn
 * by the level's single enemy house, which a test first strips of its settings and then gives just
 * the rates and caps it needs. Pickups are pooled objects, so they are returned after being
 * counted, and one test looks at what a reused pickup keeps. Catching is done by releasing a
 * pickup right on the ship and letting the game run briefly.
 */
#include "enemies/house/random_bullet_enemy.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "play/boosters/press_button.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "play/pickups/move_item.h"
#include "ship/game_skills.h"
#include "ship/ship_data.h"
#include "support/level_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pickups : public LevelTest {
 protected:
  void Catch(std::string_view id) {
    const Vec3 at = ship().object().position();
    MoveItem::Release(LoadTemplate(id), at, at);
    Play(0.1f);
  }

  /// The level's enemy house, with nothing to fire or drop.
  RandomBulletEnemy& BareHouse() {
    RandomBulletEnemy& house = *RandomBulletEnemy::instance;
    // Assigning through the base type resets the settings and leaves the rest of the house as the
    // level made it. The prefabs are set again afterwards, so that a test has something to drop
    // once it raises a rate.
    static_cast<HouseSettings&>(house) = {};
    house.reInit();
    house.PowerPrefab = house.PowerPrefab_die = LoadTemplate("pickups/power");
    house.itemPrefab_die = LoadTemplate("pickups/coin");
    house.diamondPrefab_die = LoadTemplate("pickups/diamond");
    return house;
  }

  /// The codes of what so many deaths leave behind, in order.
  std::vector<int> DeathDrops(int deaths) {
    std::vector<int> codes;
    for (int i = 0; i < deaths; ++i) {
      RandomBulletEnemy::instance->RandonItem_Die({1, 3, 0});
      for (const Ref<MoveItem>& item : FindAllOfType<MoveItem>()) {
        codes.push_back(item->valueItem);
        // Returned at once, or the next death would find this pickup again and count it twice.
        Pool::Return(item->object());
      }
    }
    return codes;
  }
};

TEST_F(Pickups, ADeathDropsTheFirstKindThatIsNotAtItsCap) {
  RandomBulletEnemy& house = BareHouse();
  EXPECT_THAT(DeathDrops(500), IsEmpty());

  house.rateSpawnDiamond_die = house.rateSpawnPower_die = 1000;
  house.rateSpawnItem_die = 100;
  house.MaxDiamondSpawn_die = house.MaxPowerSpawn_die = 1;
  house.MaxItemSpawn_die = 2;
  // At these rates a drop is certain, so the caps alone shape the list: one diamond (13), two
  // items (12), one power (3), and nothing for the last five deaths.
  EXPECT_THAT(DeathDrops(9), ElementsAre(13, 12, 12, 3));
  house.reInit();  // The diamond's cap is the level's; the others are each wave's.
  EXPECT_THAT(DeathDrops(9), ElementsAre(12, 12, 3));
}

TEST_F(Pickups, AnOwnedShipDropsUnlessItIsFlownOrDroppedLast) {
  RandomBulletEnemy& house = BareHouse();
  house.rateSpawnShip_die = 100;
  house.onlyBuyedShip = true;
  // With one of the two owned ships being flown, the other can drop. Having dropped last, it is
  // then barred, so five deaths leave a single code.
  RandomBulletEnemy::buyedShip = {house.shipsData.at(0), house.shipsData.at(3)};
  EXPECT_THAT(DeathDrops(5), ElementsAre(5));
}

TEST_F(Pickups, AReusedPickupFallsAfresh) {
  const auto first = MoveItem::Release(LoadTemplate("pickups/power"), {2, -5, 1}, {2, -20, 1});
  Play(1);
  // The first pickup must have left the screen and gone back to the pool, or the second release
  // would make a new object and prove nothing about reuse.
  ASSERT_FALSE(first->active_self());
  const auto second = MoveItem::Release(LoadTemplate("pickups/power"), {-2, 4, 1}, {-2, -11, 1});
  ASSERT_EQ(first, second);
  Play(1);
  // One second of falling is measured from the new start at y 4: at a speed of 3 it would be at 1.
  EXPECT_NEAR(second->position().y, 4 - second->GetComponent<MoveItem>()->speed, 0.05f);
}

TEST_F(Pickups, TheShipGetsWhatThePickupShows) {
  Catch("pickups/power");
  EXPECT_EQ(ship().valuegun, 2);
  Catch("pickups/super_power");
  EXPECT_TRUE(ship().IsPowerActive);

  const Ref<InGameUiInventory> inventory = InGameUiInventory::OfLevel();
  Catch("pickups/diamond");
  Catch("pickups/diamond");
  EXPECT_EQ(inventory->pickupDiamondNumber, 2);
  // Two diamonds raise one counter and share one entry in the inventory.
  EXPECT_EQ(inventory->InventoryPosition->child_count(), 1);

  std::array<int, InGameUiInventory::kGemKinds> shown{};
  for (int i = 0; i < 6; ++i) {
    const Vec3 at = ship().object().position();
    const auto gem = MoveItem::Release(LoadTemplate("pickups/gem"), at, at);
    // The last character of the image's name is the gem's kind, so a name ending in 2 counts under
    // index 2. It is read before the frames run, while the gem is still uncaught.
    ++shown.at(gem->child(0)->GetComponent<Sprite>()->image.name().back() - '0');
    Play(0.1f);
  }
  EXPECT_EQ(inventory->pickupGemNumber, shown);
}

TEST_F(Pickups, TheBoosterShieldGivesEachShipItsOwnShieldBack) {
  gameSkills::Instance->default_Shield_ActiveTime = 1;
  // The new duration is set before this call, so that the skills start again with it.
  gameSkills::Instance->Restart();
  const Ref<shipData> first = Player::CurrentShip;
  first->actualShield = 3;
  Catch("pickups/shield");
  EXPECT_EQ(first->actualShield, 0);
  Play(0.2f);
  // Caught while the first booster is still running, when the ship's own shield reads 0. That 0
  // must not be stored in place of the 3 to give back.
  Catch("pickups/shield");
  ship().ChangeStypeGun(1);
  Player::CurrentShip->actualShield = 5;

  // This outlasts the second booster of 1 second. The ship that was left gets its 3 back, and the
  // ship now flown keeps its own 5 and is not given the other's value.
  Play(1.1f);
  EXPECT_EQ(first->actualShield, 3);
  EXPECT_EQ(Player::CurrentShip->actualShield, 5);
}

}  // namespace
}  // namespace voidlark
