/*
 * Tests guns and their bullets without a ship. Mount puts a single weapon at the origin, whose
 * pattern supplies the muzzles and their angles, while Fire skips the gun and launches a pooled
 * bullet straight away. Both use damage 10, boss damage 30 and speed 10, so the expected figures
 * can be worked out by hand. Targets stand still, and a test compares the health they lost, or the
 * state of the bullet, after a set time.
 */
#include "platform/scene/pool.h"
#include "ship/projectiles/boomerang.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/projectiles/seeking_bullets.h"
#include "ship/ship_test.h"
#include "ship/weapons/caster_pattern.h"
#include "ship/weapons/weapon.h"

namespace voidlark {

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class WeaponTest : public ShipTest {
 protected:
  static constexpr const char* kOneMuzzle = "{CasterPatternSimple: {levels: [{casterVectors: [[0, 0, 0]]}]}}";

  /// A weapon at the origin that deals 10 (30 to bosses) once a second, at speed 10.
  Weapon& Mount(const std::string& kind, const std::string& fields, const std::string& layout = kOneMuzzle) {
    OpenRange(
        fmt::format("- {{name: Gun, {}: {{patternPrefab: {}, virtualDamage: 10, virtualBossDamage: 30, "
                    "virtualBulletSpeed: 10, {}}}}}\n",
                    kind, layout, fields));
    // No frame has passed yet, so a test can still subscribe to the gun or add targets before its
    // first shot.
    return *The<Weapon>("Gun");
  }
  Weapon& MountCannon(const std::string& fields, const std::string& layout = kOneMuzzle) {
    return Mount("PlayerCannonWeapon", "bulletPrefab: ship/shots/bolt, " + fields, layout);
  }

  static Ref<BulletBehavior> Fire(Ref<SceneObject> shot, Vec2 toward) {
    const Ref<BulletBehavior> bullet = Pool::Spawn(shot)->GetComponent<BulletBehavior>();
    bullet->Initialize({}, Vec3(toward, 0), 10, 30, 10);
    return bullet;
  }
  Ref<SceneObject> Shot(const std::string& components) {
    // A fresh name for each template, so that a test with several kinds of shot never gets an
    // earlier one back.
    const std::string id = fmt::format("shot{}", shots_++);
    AddTemplate(id, "{from: ship/shot, " + components + "}");
    return LoadTemplate(id);
  }

  int shots_ = 0;
};

TEST_F(WeaponTest, WaitsItsDelayAndFiresAtOnceInEachPeriod) {
  Weapon& gun = MountCannon("startDelay: 0.5, cycleTime: 1.5, cycleReload: 2");
  const float start = Time::now();
  std::vector<float> times;
  gun.OnWeaponFire.Subscribe(&gun, [&](Weapon&) { times.push_back(Time::now() - start); });
  Play(4.5f);
  GameManagerBehavior::Instance->playerWin = true;
  Play(0.8f);
  // The first period runs from 0.5 to 2 and fits shots at 0.5 and 1.5. After the two-second reload
  // the next opens at 4 and fires at once. The shot due at 5 is missing because the level was won
  // at 4.5.
  EXPECT_THAT(times, ElementsAre(FloatNear(0.5f, 0.06f), FloatNear(1.5f, 0.06f), FloatNear(4, 0.06f)));
}

TEST_F(WeaponTest, LayoutsTurnTheirMuzzles) {
  const std::string swing = "levels: [{casterDescriptors: [{angleStart: -30, angleEnd: 30, rotateSpeed: 3.1416}]}]";
  // Each layout comes with the least and greatest angle expected of its last muzzle. The pair at
  // 20 ends with its mirror image at -20; 0.5 on the dynamic curve is the middle of -30 to 30, so
  // 0; the animation from 10 to 90 only gets to its midpoint, 50, in the frames watched.
  const std::tuple<std::string, float, float> cases[] = {
      {"CasterPatternSimple: {levels: [{pairs: [[-1, 0, 20]]}]}", -20, -20},
      {"CasterPatternPingPong: {" + swing + "}", -30, 30},
      {"CasterPatternDynamic: {angleCurve: [0.5, 2], " + swing + "}", 0, 30},
      {"CasterPatternAnimatedCycle: {levels: [{casterDescriptors: [{animation: [10, 90]}]}]}", 10, 50},
      {"CasterPatternTorch: {levels: [{baseAngle: 10, bulletCount: 3}]}", 0, 20},
  };
  for (const auto& [layout, least, most] : cases) {
    // Level 7 lies beyond the single level each layout lists, so the pattern has to make do with
    // the one it has.
    Weapon& gun = MountCannon("cycleTime: 4, currentLevel: 7", "{" + layout + "}");
    std::vector<float> angles;
    for (int i = 0; i < 120; ++i, Frames(1)) angles.push_back(gun.Pattern()->Casters().back().Angle);
    EXPECT_NEAR(std::ranges::min(angles), least, 2) << layout;
    EXPECT_NEAR(std::ranges::max(angles), most, 2) << layout;
  }
}

TEST_F(WeaponTest, ATrackingMuzzleHoldsItsTargetWithinItsSwing) {
  Weapon& gun = MountCannon("",
                            "{CasterPatternPingPongTracker: {levels: [{casterDescriptors: "
                            "[{angleStart: -50, angleEnd: 50, rotateSpeed: 3}]}]}}");
  MoveEnemy& target = AddTarget({2, 2});
  Play(2.5f);
  // Angles to the right are negative: a target at (2, 2) lies at -45. Moved to (2, 0) it would
  // need -90, so the muzzle must stop at the edge of its swing, -50.
  EXPECT_NEAR(gun.Pattern()->Casters()[0].Angle, -45, 0.1f);
  target.SetPosition({2, 0, 0});
  for (int i = 0; i < 100; ++i, Frames(1)) ASSERT_GE(gun.Pattern()->Casters()[0].Angle, -50);
}

TEST_F(WeaponTest, TrackersAndClusterFragmentsFindAnEnemyOffTheirLine) {
  AddTemplate("seeker", "{from: ship/shot, TargetBullet: {}}");
  AddTemplate("bomb", "{from: ship/shot, ClusterBomb: {clusterBulletPrefab: {from: ship/shot, HomingBullet: {}}}}");
  const std::tuple<std::string, std::string, float> cases[] = {
      {"PlayerTrackerWeapon", "bulletPrefab: seeker, sensor: .", 10},
      {"PlayerClusterWeapon", "bombPrefab: bomb, bombMaxDistance: 1, bulletMaxDistance: 9, bulletTurnRate: 720", 50},
  };
  for (const auto& [kind, fields, damage] : cases) {
    Mount(kind, fields + ", startDelay: 0.1");
    // Two units to the side, far beyond its radius of 0.4, so a shot that flies straight on
    // misses.
    const MoveEnemy& target = AddTarget({2, 3});
    // Time for one volley only: the first leaves at 0.1 and the next would follow at 1.1.
    Play(1);
    EXPECT_EQ(DamageTo(target), damage) << kind;
  }
}

TEST_F(WeaponTest, WhatABulletDoesToTwoTargetsInARow) {
  struct Case {
    const char *shot, *first_tag;
    float first, second;
  };
  // A plain bullet stops at the first target and a penetrating one goes on, except through a boss,
  // which takes 30 and ends it. A shield takes no damage but still stops the bullet. The bomb
  // deals its area damage of 7 instead of its own 10, and its radius of 2 also reaches the second
  // target one unit behind.
  for (const Case& c : {
           Case{"BulletBehavior: {}", "enemy", 10, 0},
           Case{"BulletBehavior: {penetrate: true}", "enemy", 10, 10},
           Case{"BulletBehavior: {penetrate: true}", "boss", 30, 0},
           Case{"BulletBehavior: {}", "enemyShield", 0, 0},
           Case{"BulletBehavior: {isBomb: true}, AreaDamage: {affectedLayers: [enemy], damage: 7, radius: 2}", "boss",
                7, 7},
       }) {
    OpenRange();
    const MoveEnemy &first = AddTarget({0, 2}, c.first_tag), &second = AddTarget({0, 3});
    Fire(Shot(c.shot), {0, 10});
    Play(1);
    EXPECT_EQ(DamageTo(first), c.first) << c.shot << c.first_tag;
    EXPECT_EQ(DamageTo(second), c.second) << c.shot << c.first_tag;
  }
}

TEST_F(WeaponTest, ABombBulletReleasesOneBombAmongManyEnemies) {
  OpenRange();
  // Both targets overlap the bullet's path, so it touches them together; each contact on its own
  // would release a bomb.
  AddTarget({-0.1f, 2});
  AddTarget({0.1f, 2});
  Fire(Shot("BulletBehavior: {isInstantiateBomb: true, bombBullet: {tag: Bomb, bombBullet: {}}}"), {0, 10});
  Play(0.5f);
  EXPECT_EQ(FindAllWithTag("Bomb").size(), 1);
}

TEST_F(WeaponTest, AGunWithoutLevelsFiresAtItsOwnValues) {
  MountCannon("virtualReloadTime: 1, levels: []");
  const MoveEnemy& target = AddTarget({0, 2});
  Play(1.5f);
  // Shots at 0 and 1 second both arrive within 1.5, so the target loses 2 * 10.
  EXPECT_EQ(DamageTo(target), 20);
}

TEST_F(WeaponTest, AReusedBulletFliesLikeANewOne) {
  OpenRange();
  const auto shot =
      Shot("BulletBehavior: {acceleration: 0.5, canChangeSize: true, targetSize: [3, 3], growthInSeconds: 1}");
  const Ref<BulletBehavior> bullet = Fire(shot, {0, 10});
  Play(0.3f);
  const Pose first = bullet->object().pose();
  // Returned to the pool while frozen, grown and sped up, so that everything a new flight must
  // reset is in use.
  bullet->Freeze(9, nullptr);
  Pool::Return(bullet->object());

  // The pool has to hand out the same bullet, or the comparison below would say nothing about
  // reuse.
  ASSERT_EQ(Fire(shot, {0, -10}), bullet);
  Play(0.3f);
  EXPECT_FALSE(bullet->IsFrozen);
  // The same time in the opposite direction must give the mirrored distance; leftover speed would
  // make it longer.
  EXPECT_NEAR(bullet->object().position().y, -first.position.y, 0.01f);
  EXPECT_NEAR(bullet->object().local_scale().x, first.scale.x, 0.05f);
}

TEST_F(WeaponTest, ASecondFreezeAddsNoEffectAndIsReleasedOnce) {
  struct Counting : PlayerProjectile {
    int releases = 0;
    float Speed() const override { return 0; }
    void OnUnfreeze() override { ++releases; }
  };
  engine.registry().Add<Counting>();
  OpenRange();
  const Ref<Counting> shot = SceneObject::Create("Shot")->AddComponent<Counting>();
  const Ref<SceneObject> ice = SceneObject::Create("Ice");
  shot->Freeze(1, ice);
  // The second freeze overlaps the first. It must neither attach another piece of ice nor leave
  // two timers that each release the shot.
  shot->Freeze(2, ice);
  EXPECT_EQ(shot->object().child_count(), 1);
  Play(3);
  EXPECT_EQ(shot->releases, 1);
  EXPECT_EQ(shot->object().child_count(), 0);
}

TEST_F(WeaponTest, ABoomerangComesBackAtAnyTurnRate) {
  OpenRange();
  const Ref<SceneObject> shot = Shot("BulletBehavior: {isBoomerang: true}, Boomerang: {}");
  // A slow turn makes a wide curve that could circle the goal without ever meeting it, and a fast
  // one a tight curve; both must end.
  for (const float turn_rate : {200.f, 1440.f}) {
    SceneObject& blade = Fire(shot, {0, 10})->object();
    blade.GetComponent<Boomerang>()->TravelCurve(Find("Level"), {1, 3}, 6, turn_rate, 1);
    Play(0.5f);
    EXPECT_GT(blade.position().y, 2.5f);
    Play(5);
    EXPECT_FALSE(blade.active_self()) << turn_rate;
    // It must be switched off close to the origin, where it was thrown, and not somewhere along
    // its way.
    EXPECT_LT(glm::length(blade.position()), 0.51f);
  }
}

}  // namespace

}  // namespace voidlark
