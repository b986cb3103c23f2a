/*
 * Flies the player ship in a live scene and checks steering, power, lives, skins, the continue
 * offer, loot and slow motion. Prefs are written before Fly, because the ship reads them as it
 * starts; then a test calls the ship's methods and lets time pass with Play or Frames before it
 * looks. Guns get a few frames to mount before they are counted. Player::CurrentShip and
 * Skin::ActiveSkin are read afresh after a change of ship or skin.
 */
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "ship/ship_change.h"
#include "ship/ship_test.h"
#include "ship/skin.h"
#include "ship/weapons/weapon.h"

namespace voidlark {

namespace {

using PlayerTest = ShipTest;

// Counts the weapons in the scene, not those on the skin's list, so a gun left over from an
// earlier mount shows up too.
size_t MountedGuns() { return FindAllOfType<Weapon>().size(); }

TEST_F(PlayerTest, FollowsTheFingerInTheSameFrameAndStaysInView) {
  SceneObject& ship = Fly().object();
  const Vec3 start = ship.position();
  Input::PressPointer({100, 300});
  Frames(1);
  EXPECT_EQ(ship.position(), start);

  // The finger moves 128 pixels right and 64 up, which must give 1 and 0.5 units: 128 pixels to
  // the unit, with screen y running downwards.
  Input::MovePointer({228, 236});
  Frames(1);
  EXPECT_NEAR(ship.position().x, start.x + 1, 0.01f);
  EXPECT_NEAR(ship.position().y, start.y + 0.5f, 0.01f);

  Input::MovePointer({5000, 5000});
  Frames(1);
  EXPECT_NEAR(ship.position().x, 2.56f, 0.01f);
  EXPECT_NEAR(ship.position().y, -4.5f, 0.01f);
}

TEST_F(PlayerTest, EveryPowerLevelOfTheLarkHitsHarder) {
  Prefs::SetInt("Lark fireLevel", 8);
  Player& ship = Fly();
  MoveEnemy& wall = AddTarget({0, 0});
  // The wide target also catches the outer shots of a spread, so that added guns count as added
  // damage.
  wall.GetComponent<CircleCollider>()->radius = 2;

  float weaker = 0;
  for (int power = 1; power <= 16; ++power) {
    ship.SetShipPower(power);
    // A second for shots of the previous level to land before the health is reset; otherwise they
    // would count for this one.
    Play(1);
    wall.Heath = kTargetHealth;
    Play(6);
    EXPECT_GT(DamageTo(wall), weaker) << "power " << power;
    weaker = DamageTo(wall);
  }
}

TEST_F(PlayerTest, EveryShipAndSkinFires) {
  Player& ship = Fly();
  MoveEnemy& target = AddTarget({0, -1.5f});
  for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 13, 14}) {
    ship.ChangeStypeGun(code);
    EXPECT_EQ(Player::CurrentShip->shipID, ship_change::ShipOf(code));
    // The loop counts in itemX itself, because the change to kSkin takes the skin's index from
    // there.
    for (ship.itemX = 0; ship.itemX < 3; ++ship.itemX) {
      ship.ChangeStypeGun(ship_change::kSkin);
      Play(0.3f);
      target.Heath = kTargetHealth;
      Play(0.5f);
      EXPECT_GT(DamageTo(target), 0) << Skin::ActiveSkin->object().name();
      EXPECT_EQ(Skin::ActiveSkin->displayName, Player::CurrentShip->skins[0].GetSkin(ship.itemX)->displayName);
      EXPECT_EQ(FindAllOfType<Skin>().size(), 1);
    }
  }
}

TEST_F(PlayerTest, SuperPowerLiftsTheCapForItsTime) {
  Player& ship = Fly();
  ship.SetShipPower(99);
  EXPECT_EQ(ship.WeaponLevel(), 8);

  // The second call must not add time: the boost is still on at 11.9 seconds and gone at 12.1, not
  // at 24. The power gained meanwhile must not lift the level above 8 afterwards.
  ship.ActivatePower();
  ship.ActivatePower();
  ship.IncreaseShipPower();
  Play(11.9f);
  EXPECT_EQ(ship.WeaponLevel(), 16);
  Play(0.2f);
  EXPECT_EQ(ship.WeaponLevel(), 8);
  EXPECT_FALSE(ship.FlyPower->active_self());
}

TEST_F(PlayerTest, ALostLifeCostsPowerAndProtectsForThreeSeconds) {
  Player& ship = Fly();
  ship.setLife(2);
  ship.SetShipPower(8);
  ship.LoseLife();
  Play(2.9f);
  // Still protected at 2.9 seconds, so this hit costs nothing: one life is left of two, and the
  // power fell just once, from 8 to 5.
  ship.LoseLife();
  EXPECT_EQ(ship.Lives, 1);
  EXPECT_EQ(ship.valuegun, 5);

  Play(0.3f);
  EXPECT_TRUE(ship.GetComponent<CircleCollider>()->active_and_enabled());
  ship.LoseLife();
  Play(5);
  EXPECT_TRUE(ship.IsDead());
  EXPECT_FALSE(ship.object().active_self());
}

TEST_F(PlayerTest, ProtectionEndsWithTheLevel) {
  Fly().ActivateLifeProtection();
  // lifeProtect is static and would outlive the scene, so the new flight has to clear it.
  Fly();
  EXPECT_FALSE(Player::lifeProtect);
}

TEST_F(PlayerTest, SustainWorksOnceAndItsGunsGoWithTheContinueOffer) {
  Player& ship = Fly();
  Player::CurrentShip->sustain = true;
  // With the default guns as sustain guns too, the count goes from one to two, whatever the ship's
  // data says.
  Skin::ActiveSkin->sustainWeapons = Skin::ActiveSkin->defaultWeapons;
  ASSERT_TRUE(ship.SustainAllowed());
  ship.Sustain();
  EXPECT_FALSE(ship.SustainAllowed());
  Skin::ActiveSkin->ResetWeapons();
  Play(4);
  EXPECT_EQ(MountedGuns(), 2);

  ship.object().SetActive(false);
  ship.OnSaveLife();
  ship.ShowPlayer();
  Frames(3);
  EXPECT_EQ(MountedGuns(), 1);
}

TEST_F(PlayerTest, HidingTheShipDoesNotLoseARebuild) {
  Player& ship = Fly();
  Skin::ActiveSkin->RemoveWeapons();
  Skin::ActiveSkin->ResetWeapons();
  // Hidden in the same frame in which the guns were asked for, while the mount may still be
  // pending.
  ship.HidePlayer();
  Frames(4);
  EXPECT_EQ(MountedGuns(), 1);
}

TEST_F(PlayerTest, TheTutorialStartsUnarmed) {
  OpenRange();
  // Set before the ship is created, so that its start already sees the tutorial.
  SetGameState(GameState::TutorialScene);
  Instantiate(LoadTemplate("ship/player"));
  Frames(5);
  EXPECT_EQ(MountedGuns(), 0);
  Skin::ActiveSkin->ResetWeapons();
  Frames(2);
  EXPECT_EQ(MountedGuns(), 1);
}

TEST_F(PlayerTest, AStartShipIsUsedUpAndAnUnknownOneIgnored) {
  Prefs::SetInt("Inventory_startShip4", 2);
  Prefs::SetInt("Invedntory_selectedShip", 4);
  Fly();
  EXPECT_EQ(Player::CurrentShip->shipName, "Heron");
  EXPECT_EQ(Prefs::GetInt("Inventory_startShip4"), 1);
  // The first flight used up the selection as well as one of the two ships in stock, so the next
  // one falls back to ship 0.
  EXPECT_EQ(Fly().actualShip, 0);

  Prefs::SetInt("Invedntory_selectedShip", 77);
  EXPECT_EQ(Fly().actualShip, 0);
}

TEST_F(PlayerTest, TheLastTwoShipsTakeBoosters) {
  Player& ship = Fly();
  // One object serves as both icons, so the same check works whichever booster the ship takes.
  ship.shieldIcon = ship.bombIcon = SceneObject::Create("Icon");
  for (const auto& [ship_code, booster] : {std::pair{13, 8}, {14, 9}}) {
    ship.ChangeStypeGun(ship_code);
    ship.shieldIcon->SetActive(false);
    ship.ChangeStypeGun(booster);
    EXPECT_TRUE(ship.shieldIcon->active_self()) << booster;
  }
}

TEST_F(PlayerTest, OnlySurvivalPaysLootAtOnce) {
  Player& ship = Fly();
  ship.itemX = 3;
  ship.ChangeStypeGun(ship_change::kDiamonds);
  EXPECT_EQ(Prefs::GetInt("diamond"), 0);
  SetGameState(GameState::EndlessScene);
  ship.ChangeStypeGun(ship_change::kDiamonds);
  ship.ChangeStypeGun(ship_change::kGem);
  EXPECT_EQ(Prefs::GetInt("diamond"), 3);
  EXPECT_EQ(Prefs::GetInt("gem3"), 1);
  // The counter holds both pickups, 3 + 3, while the stored diamonds grew only by the one taken in
  // survival.
  EXPECT_EQ(ship.itemCounter.diamond, 6);
}

TEST_F(PlayerTest, SlowMotionRunsWhileTheFingerIsUpUntilItIsSpent) {
  Prefs::SetInt("Inventory_Retarder_Active", 1);
  Player& ship = Fly();
  const auto tap = [&](float held_seconds) {
    Input::PressPointer({360, 900});
    Play(held_seconds);
    EXPECT_EQ(Time::scale(), 1);
    Input::ReleasePointer({360, 900});
    Frames(2);
  };
  tap(0.1f);
  EXPECT_EQ(Time::scale(), 0.2f);
  Play(3);
  tap(0.5f);
  Play(5);
  EXPECT_EQ(Time::scale(), 0.2f);

  // Runs out what is left of the slow motion, after which lifting the finger must leave time at
  // full speed.
  Play(ship.curRetarderTime + 0.1f);
  tap(0.1f);
  EXPECT_EQ(Time::scale(), 1);
}

}  // namespace

}  // namespace voidlark
