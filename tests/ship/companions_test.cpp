/*
 * Flies a ship with drones and shields beside it and checks how they take their places, fire, stop
 * enemy shots and end. A test first flies the ship, usually unarmed, then launches drones or
 * raises a shield, drops shots or adds targets, and steps frames. Launch and Raise read the static
 * Player::instance, so the ship has to exist before either is called. Levels go through Prefs and
 * the mounted shield through Player::CurrentShip. Two parameterized suites put the shield kinds
 * through the same trials, one counting shots in a long rain and one looking at single shots in
 * fixed places.
 */
#include "enemies/shots/bullet_enemy.h"
#include "platform/core/random.h"
#include "platform/patterns/pattern_bullet.h"
#include "platform/patterns/pattern_bullet_pool.h"
#include "platform/scene/pool.h"
#include "play/pickups/move_item.h"
#include "ship/drones/drone.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/shields/shield.h"
#include "ship/ship_change.h"
#include "ship/ship_keys.h"
#include "ship/ship_test.h"

namespace voidlark {

namespace {

// The position of a name is the shipID of that shield, which RainOn verifies, so the order
// matters. The list needs at least kCompanionKinds entries, because the suite below indexes it up
// to that number.
constexpr const char* kShields[] = {"barrier", "frost",   "nova",  "picket", "surge",
                                    "flak",    "bulwark", "rotor", "purge",  "mirror"};

class CompanionTest : public ShipTest {
 protected:
  /// The ship, with its own guns silent and nothing able to hurt it.
  Player& FlyUnarmed() {
    // Seeding on each flight makes a test's random shot positions repeatable.
    Random::Seed(1);
    Player& ship = Fly();
    ship.object().SetPosition(Vec2(0, -3));
    ship.hideActualShip();
    ship.SetTouchable(false);
    // Shots already in the air would still damage targets and be counted as a companion's, so they
    // go back to the pool.
    for (const Ref<BulletBehavior>& shot : FindAllOfType<BulletBehavior>()) Pool::Return(shot->object());
    // Enemy shots stand still in the menus.
    SetGameState(GameState::AdventureScene);
    return ship;
  }

  // Starts the drone at index kind of the ship's list, at the given level. The level is stored
  // under the drone's shipName before the change of gun, and ship.clone is read straight after it,
  // while it still refers to this drone and not to a later one.
  static Ref<Drone> Launch(int kind, int level = 1) {
    Player& ship = *Player::instance;
    Prefs::SetInt(ship_keys::DroneLevel(ship.drones[kind]->GetComponent<shipData>()->shipName), level);
    ship.ChangeStypeGun(ship_change::kFirstDrone + kind);
    return ship.clone->GetComponent<Drone>();
  }

  // Stores the level and mounts the shield on the current ship before creating it. A shield whose
  // shipID differs from actualShield is taken down within a frame, so that assignment cannot be
  // left out or moved to after the frames that follow.
  static Ref<Shield> Raise(Ref<SceneObject> original, int level = 1) {
    const shipData& record = *original->GetComponent<shipData>();
    Prefs::SetInt(ship_keys::ShieldLevel(record.shipName), level);
    Player::CurrentShip->actualShield = record.shipID;
    return Instantiate(original, {.position = Player::instance->object().position()})->GetComponent<Shield>();
  }
  static Ref<Shield> Raise(const std::string& id, int level = 1) {
    return Raise(LoadTemplate("shields/kinds/" + id), level);
  }

  // The aim point has the same x and lies far below the ship, so the shot falls straight down and
  // does not stop near it.
  static Ref<BulletEnemy> DropShot(Vec2 from, float speed = 3) {
    return BulletEnemy::Fire(LoadTemplate("enemies/shots/orb"), Vec3(from, 0), {from.x, -40, 0}, speed);
  }
};

TEST_F(CompanionTest, AThirdDroneTakesThePlaceOfTheOldest) {
  Player& ship = FlyUnarmed();
  const Ref<Drone> first = Launch(0), second = Launch(0), third = Launch(3);
  Frames(1);
  EXPECT_FALSE(first);
  // The drones sit 1 to either side of the ship at (0, -3) and 0.25 below it. The third takes the
  // side that the first has left, while the second keeps its own.
  EXPECT_EQ(Vec2(second->object().position()), Vec2(1, -3.25f));
  EXPECT_EQ(Vec2(third->object().position()), Vec2(-1, -3.25f));

  ship.object().Translate({1, 0});
  Frames(1);
  // Drones trail the ship. After a move of 1, one frame closes a sixth of the gap, from -1 to
  // about -0.83.
  EXPECT_NEAR(third->object().position().x, -1 + 1.f / 6, 0.01f);
}

TEST_F(CompanionTest, AllEndWithTheirLifeTheShipOrTheLevel) {
  const std::function<void()> endings[] = {
      [&] { Play(gameSkills::Instance->actual_Shield_ActiveTime); },
      [] { Player::instance->Die(); },
      [] { GameManagerBehavior::Instance->gameOver = true; },
  };
  // Each ending gets a newly flown ship and new companions, since the one before it destroyed them
  // or ended the level.
  for (const auto& end : endings) {
    FlyUnarmed();
    AddTarget({0, 2});
    Launch(0);
    Launch(8);
    Raise("bulwark");
    Play(0.35f);
    // The marker has to be there first, or its absence afterwards would prove nothing about
    // cleaning up.
    ASSERT_TRUE(Find("FrostMarker(Clone)"));
    end();
    Frames(2);
    EXPECT_THAT(FindAllOfType<Companion>(), testing::IsEmpty());
    EXPECT_THAT(Drone::ActiveDrones, testing::IsEmpty());
    EXPECT_FALSE(Shield::ActiveShield);
    EXPECT_FALSE(Find("FrostMarker(Clone)"));
  }
}

TEST_F(CompanionTest, TheShipStaysTheActiveRecord) {
  Fly();
  // Drones and shields carry a shipData of their own, and neither creating nor disabling one may
  // replace the ship's as the active record.
  Launch(0)->Disable();
  Raise("nova");
  Frames(2);
  EXPECT_EQ(shipData::ActiveShip, Player::CurrentShip);
}

TEST_F(CompanionTest, AFanOfOneFiresStraightAhead) {
  FlyUnarmed();
  Player& ship = *Player::instance;
  AddTemplate("narrow", "{from: drones/kinds/peacock, Drone6: {defaultCasters: 1}}");
  ship.drones[5] = LoadTemplate("narrow");
  // A single drone flies at x = -1, so this target is directly above it.
  MoveEnemy& target = AddTarget({-1, 1});
  Launch(5);
  Play(1);
  // The loop below would also pass with no shots in the air, so the damage proves that the fan of
  // one fired.
  EXPECT_GT(DamageTo(target), 0);
  for (const Ref<BulletBehavior>& shot : FindAllOfType<BulletBehavior>())
    EXPECT_NEAR(shot->object().position().x, -1, 0.05f);
}

TEST_F(CompanionTest, TheFreezerSpendsItsShotsAndIdles) {
  FlyUnarmed();
  MoveEnemy& target = AddTarget({0, 2});
  const Ref<Drone> drone = Launch(8);
  Play(1);
  EXPECT_TRUE(Find("FreezeEffect"));
  Play(4.5f);
  // After 5.5 seconds the damage is exactly three shots' worth, so no fourth has followed.
  EXPECT_EQ(DamageTo(target), 3 * drone->Data().sumDamage);
}

TEST_F(CompanionTest, ABurnDoesNotKillTheDeadAgain) {
  FlyUnarmed();
  MoveEnemy& target = AddTarget({0, 2});
  Launch(2);
  Play(1.3f);
  ASSERT_TRUE(Find("Flames"));
  // The enemy goes inactive while the flames are on it and before they have dealt damage. Whatever
  // the burn does when it ends must then leave it alone.
  target.object().SetActive(false);
  Play(1);
  EXPECT_EQ(DamageTo(target), 0);
}

class EveryShield : public CompanionTest, public testing::WithParamInterface<int> {
 protected:
  // Each shot ends in one of the first two counts or is stopped outright. Reflected counts the
  // ship's own shots that a shield sends up in exchange.
  struct Rain {
    int passed = 0, frozen = 0, reflected = 0;
  };
  static constexpr int kShots = 120;

  /// Shots fall on the ship and beside it, for twelve seconds. Every other one is carried, as a boss's are.
  Rain RainOn(int level) {
    FlyUnarmed();
    EXPECT_EQ(Raise(kShields[GetParam()], level)->Data().shipID, GetParam());
    Rain rain;
    // The 150 extra frames let the last shot finish: from y = 2 to -3.3 at speed 3 takes about 1.8
    // seconds, or 106 frames.
    for (int frame = 0; frame < 6 * kShots + 150; ++frame, Frames(1)) {
      if (frame % 6 == 0 && frame < 6 * kShots) {
        const Vec3 from{Random::Range(-1.f, 1.f), 2, 0};
        if (frame % 12 == 0) {
          DropShot(from);
        } else {
          // A heading of -90 is straight down, so a carried shot falls just as one from DropShot
          // does.
          PatternBulletPool::Take(LoadTemplate("bosses/shots/shot"), from)->Launch({.heading = -90, .speed = 3}, {});
        }
      }
      for (const Ref<BulletEnemy>& shot : FindAllOfType<BulletEnemy>()) {
        // The ship is at y = -3, so a shot below -3.3 has got past it. A frozen shot is counted
        // and returned at once, or it would be counted again later, either still frozen or thawed
        // and passing.
        if (!shot->IsFrozen && shot->object().position().y > -3.3f) continue;
        ++(shot->IsFrozen ? rain.frozen : rain.passed);
        Pool::Return(shot->object());
      }
      for (const Ref<BulletBehavior>& shot : FindAllOfType<BulletBehavior>()) {
        // Only a harmful shot aimed at the upper half counts as reflected. It is destroyed in the
        // same frame, so it is counted once and cannot hit anything.
        rain.reflected += shot->damage > 0 && shot->targetPosition.y > 0;
        DestroyImmediate(shot->object());
      }
    }
    RecordProperty(fmt::format("passed_{}", level), rain.passed);
    return rain;
  }
};

TEST_P(EveryShield, StopsShotsInItsOwnWay) {
  const std::string id = kShields[GetParam()];
  const Rain low = RainOn(1), high = RainOn(12);
  // Even at level 1 a shield has to stop more than a fifth of the rain: fewer than 96 of the 120
  // shots may pass.
  EXPECT_LT(low.passed, kShots * 0.8f);
  // The other shields must let fewer shots through at level 12 than at level 1; the barrier is not
  // held to that.
  if (id != "barrier") {
    EXPECT_LT(high.passed, low.passed);
  }
  // For frost, passed and frozen together must make up all 120 shots, so none may vanish in
  // another way. The mirror is held to the same sum with reflected shots.
  EXPECT_EQ(low.frozen, id == "frost" ? kShots - low.passed : 0);
  EXPECT_EQ(low.reflected, id == "mirror" ? kShots - low.passed : 0);
  // This static flag shows how the second run ended, with the barrier still up after 870 frames.
  EXPECT_EQ(Player::lifeProtect, id == "barrier");
}

INSTANTIATE_TEST_SUITE_P(, EveryShield, testing::Range(0, ship_change::kCompanionKinds),
                         [](const auto& row) { return kShields[row.param]; });

/// What a shield does to shots near the ship, at (0, -3): shots that stand still at places around it, and one that
/// falls on it from 1.5 above.
struct ShieldCase {
  std::string shield;
  /// Still shots, relative to the ship, that it must clear and that it must leave.
  std::vector<Vec2> cleared, spared;
  /// What only this shield leaves behind, if anything: an object of that name, or "frozen", "reflected" or "protected".
  std::string mark;
  /// It takes the falling shot before it reaches the ship.
  bool takes_falling = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShieldCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ShieldCase& row, std::ostream* out) { *out << row.shield; }

class EachShield : public CompanionTest, public testing::WithParamInterface<ShieldCase> {};

TEST_P(EachShield, DoesItsOwnThingToAShot) {
  const ShieldCase& row = GetParam();
  const Player& ship = FlyUnarmed();
  const Vec2 at(ship.object().position());
  // The ship's guns are silent, so damage to this enemy can only come from a shot that was sent
  // back up.
  MoveEnemy& above = AddTarget(at + Vec2(0, 4));
  Raise(row.shield);
  std::vector<Ref<BulletEnemy>> cleared, spared;
  // At a speed of 0.001 a shot drifts just 0.005 in the five seconds played, so its place decides
  // whether the shield reaches it.
  for (const Vec2& offset : row.cleared) cleared.push_back(DropShot(at + offset, 0.001f));
  for (const Vec2& offset : row.spared) spared.push_back(DropShot(at + offset, 0.001f));
  const Ref<BulletEnemy> falling = DropShot(at + Vec2(0, 1.5f));
  const Ref<SceneObject> falling_shot = falling->object();
  float lowest = falling_shot->position().y;

  std::set<std::string> marks;
  // Marks are gathered on every frame because blasts, beams and freezing may be over long before
  // the end.
  for (int frame = 0; frame < 5 * 60; ++frame, Frames(1)) {
    for (const char* name : {"NovaBlast(Clone)", "PicketBeam(Clone)", "ShockWave(Clone)", "FlakBurst(Clone)",
                             "PurgeBeam(Clone)", "Link(Clone)"}) {
      if (Find(name)) marks.insert(name);
    }
    if (falling && falling->IsFrozen) marks.insert("frozen");
    // The height counts only while the shot is active; once it has been taken, its position no
    // longer says how far it fell.
    if (falling && falling_shot->active_self()) lowest = std::min(lowest, falling_shot->position().y);
    if (Player::lifeProtect) marks.insert("protected");
  }
  if (DamageTo(above) > 0) marks.insert("reflected");

  for (const Ref<BulletEnemy>& shot : cleared) EXPECT_FALSE(shot->object().active_self()) << "a shot it should clear";
  for (const Ref<BulletEnemy>& shot : spared) EXPECT_TRUE(shot->object().active_self()) << "a shot out of its reach";
  if (row.takes_falling) {
    // A taken shot may be either destroyed or merely inactive, and both count.
    EXPECT_FALSE(falling_shot && falling_shot->active_self());
    EXPECT_GT(lowest, at.y + 0.2f) << "the falling shot reached the ship";
  }
  // The whole set is compared, so a shield that also shows another's effect fails, as does bulwark
  // if it leaves any mark.
  EXPECT_EQ(marks, row.mark.empty() ? std::set<std::string>{} : std::set<std::string>{row.mark});
}

// Offsets are from the ship, so {0, 6} is y = 3 on the screen. The same place is cleared by surge
// and spared by picket, whose lane reaches 2.5 but not 6. Frost leaves takes_falling unset because
// its shot goes on down after thawing.
INSTANTIATE_TEST_SUITE_P(, EachShield,
                         testing::Values(
                             // Takes what falls on it, and keeps the ship from harm.
                             ShieldCase{"barrier", {}, {{0, 3}, {1.2f, 0}}, "protected", true},
                             // Stops what falls on it, which thaws and falls on.
                             ShieldCase{"frost", {}, {{0, 3}, {1.6f, 0}}, "frozen"},
                             // Blasts all around, behind the ship too.
                             ShieldCase{"nova", {{1, -0.6f}, {-0.9f, 0.7f}}, {{0, 3}}, "NovaBlast(Clone)"},
                             // Burns a lane ahead, and nothing beside it.
                             ShieldCase{"picket", {{0, 2.5f}}, {{1.3f, 0}, {0, 6}}, "PicketBeam(Clone)"},
                             // Its waves go far up the screen.
                             ShieldCase{"surge", {{0, 6}}, {{1.3f, -0.5f}}, "ShockWave(Clone)"},
                             // Mines that burst among the shots ahead.
                             ShieldCase{
                                 "flak", {{-0.3f, 2.5f}, {0, 2.5f}, {0.3f, 2.5f}}, {{1.3f, -0.5f}}, "FlakBurst(Clone)"},
                             // A wall ahead that takes what falls on it, but lends the ship no protection.
                             ShieldCase{"bulwark", {}, {{0, 3}, {1.2f, 0}}, "", true},
                             // Flails that whirl around the ship.
                             ShieldCase{"rotor", {{1.3f, 0}, {-1.3f, 0}}, {{0, 3}}, "Link(Clone)"},
                             // Zaps what strays in range, drawing a bolt to each.
                             ShieldCase{"purge", {{0.8f, 0}, {-0.6f, -0.5f}}, {{0, 3}}, "PurgeBeam(Clone)"},
                             // Sends what falls on it back up as a shot of the ship's.
                             ShieldCase{"mirror", {}, {{0, 3}, {1.2f, 0}}, "reflected"}),
                         [](const auto& row) { return row.param.shield; });

TEST_F(CompanionTest, OneShieldIsUpAndOnlyWhileItIsMounted) {
  FlyUnarmed();
  const Ref<Shield> first = Raise("nova"), second = Raise("bulwark", 12);
  Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Shield::ActiveShield, second);
  // Level 12 adds 1.1 seconds to the common shield time.
  EXPECT_FLOAT_EQ(second->LifeTime, gameSkills::Instance->actual_Shield_ActiveTime + 1.1f);

  // 3 is the picket's id, so the bulwark is no longer the mounted shield and has to go.
  Player::CurrentShip->actualShield = 3;
  Frames(1);
  EXPECT_FALSE(second);
}

TEST_F(CompanionTest, TheBarrierProtectsWhileItIsUpAndLetsPickupsIn) {
  Player& ship = Fly();
  // This timed protection runs out during the play below. Its end must not clear the flag while
  // the barrier still holds it.
  ship.ActivateLifeProtection();
  const Ref<Shield> barrier = Raise("barrier");
  Play(Player::lifeProtectionTime + 1);
  EXPECT_TRUE(Player::lifeProtect);

  // The pickup is released right on the ship. A drone in ActiveDrones shows that it was collected
  // through the barrier.
  MoveItem::Release(LoadTemplate("pickups/drone"), ship.object().position(), ship.object().position());
  Frames(3);
  EXPECT_EQ(Drone::ActiveDrones.size(), 1u);

  barrier->Disable();
  // The barrier's protection may outlast it briefly, but has to be gone within 1.1 seconds.
  Play(1.1f);
  EXPECT_FALSE(Player::lifeProtect);
}

TEST_F(CompanionTest, ABarrierTakenDownLeavesALostLifeItsProtection) {
  Player& ship = Fly();
  ship.setLife(3);
  ship.LoseLife();
  const Ref<Shield> barrier = Raise("barrier");
  Play(0.5f);
  barrier->Disable();
  Play(1.2f);
  // 1.7 seconds have passed since the life was lost, so the protection still standing is the one
  // that LoseLife began.
  EXPECT_TRUE(Player::lifeProtect);
  // This brings the total to lifeProtectionTime + 0.2, just past the end of the lost life's own
  // protection.
  Play(Player::lifeProtectionTime - 1.5f);
  EXPECT_FALSE(Player::lifeProtect);
}

TEST_F(CompanionTest, AFrozenShotThawsWhereItStood) {
  FlyUnarmed();
  Raise("frost");
  const Ref<BulletEnemy> shot = DropShot({0.5f, -2});
  Play(0.5f);
  ASSERT_TRUE(shot->IsFrozen);
  const Vec3 held_at = shot->object().position();
  // Stops on the first frame after the thaw, before the shot can fall on, so the position can be
  // compared exactly. The limit of 120 frames keeps a shot that never thaws from hanging the test.
  for (int i = 0; i < 120 && shot->IsFrozen; ++i) Frames(1);
  EXPECT_FALSE(shot->IsFrozen);
  EXPECT_EQ(shot->object().position(), held_at);
}

TEST_F(CompanionTest, TheZapperSparesAShotThatWasReusedOutOfRange) {
  FlyUnarmed();
  Raise("purge");
  Frames(2);
  const Ref<BulletEnemy> shot = DropShot({0.5f, -2.5f}, 0.1f), other = DropShot({-0.5f, -2.5f}, 0.1f);
  // Gives the zapper time to notice both shots, each about 0.7 from the ship, before one is taken
  // away.
  Frames(3);
  Pool::Return(shot->object());
  // The pool must hand back the same object, so that anything the zapper remembers of it now
  // refers to a live shot 7 above the ship.
  ASSERT_EQ(DropShot({0, 4}, 0.1f), shot);
  Play(1);
  EXPECT_TRUE(shot->object().active_self());
  // The shot left in range must be gone, which proves that the zapper was working all along.
  EXPECT_FALSE(other->object().active_self());
}

TEST_F(CompanionTest, ChainsWithNoSpacingGetNoLinks) {
  FlyUnarmed();
  // No number of links could fill a chain at zero spacing, so the shield must do without them,
  // while its heads still appear.
  AddTemplate("slack", "{from: shields/kinds/rotor, Shield8: {linkDistance: 0}}");
  Raise(LoadTemplate("slack"));
  Play(0.5f);
  EXPECT_TRUE(Find("Head0"));
  EXPECT_FALSE(Find("Link(Clone)"));
}

}  // namespace

}  // namespace voidlark
