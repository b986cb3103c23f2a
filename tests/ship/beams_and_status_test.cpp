/*
 * Measures what beams, shocks, infections, blasts and bullet patterns do to enemies on a test
 * range. Each test opens the range with weapons written as YAML, places targets at chosen
 * distances, plays some seconds and compares the damage each target took. Effects that come from
 * the pool are also checked for state left over from an earlier use or from a carrier that was
 * switched off.
 */
#include "platform/scene/pool.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/ship_test.h"
#include "ship/status/status_effect_to_enemy.h"

namespace voidlark {

namespace {

class BeamAndStatusTest : public ShipTest {
 protected:
  /// One beam up from the origin that deals 100 a second, and 300 to bosses.
  void MountLaser(const std::string& beam) {
    // The bare collider at (0, 1) is on the enemy layer but has no enemy behaviour, and it lies
    // before the nearest target at y = 2. A beam that stopped at it would deal no damage at all.
    // The beam argument may be a template path or an inline YAML map.
    OpenRange("- {PlayerLaserWeapon: {patternPrefab: ship/layouts/fan, virtualDamage: 100, virtualBossDamage: 300, " +
              ("laserPrefab: " + beam) + "}}\n- {at: [0, 1], layer: enemy, CircleCollider: {}}\n");
  }
};

TEST_F(BeamAndStatusTest, BeamsReachWhatTheirKindAllowsPastWhatIsNoEnemy) {
  // Expected damage after one second to the targets at 2, 3.5 (a boss) and 5. The plain beam ends
  // at the first, the piercing one goes through all, and the flame hurts two but not the one at 5.
  const std::pair<std::string, std::array<float, 3>> cases[] = {
      {"beam", {100, 0, 0}}, {"piercing", {100, 300, 100}}, {"flame", {100, 300, 0}}};
  for (const auto& [beam, expected] : cases) {
    MountLaser("ship/beams/" + beam);
    const MoveEnemy* column[] = {&AddTarget({0, 2}), &AddTarget({0, 3.5f}, "boss"), &AddTarget({0, 5})};
    Play(1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(DamageTo(*column[i]), expected[i], 7) << beam << i;
  }
}

TEST_F(BeamAndStatusTest, AShockSitsOnItsEnemyAndLeapsToItsNeighbours) {
  MountLaser(
      "{from: ship/beams/beam, PlayerLaser: {stageWeapon: true, stageStatusEffect: Shock, statusVfxPrefab: "
      "ship/status/shock}}");
  // The neighbours stand 1 and 2.5 away from the struck enemy, on either side of the shock's
  // reach.
  const MoveEnemy &struck = AddTarget({0, 4}), &near = AddTarget({1, 4}), &far = AddTarget({-2.5f, 4});
  Play(1);
  EXPECT_EQ(Find("Shock(Clone)")->position(), struck.Position());
  EXPECT_NEAR(DamageTo(near), 2 * 10, 2);
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(BeamAndStatusTest, AReusedShockLastsItsWholeTime) {
  OpenRange();
  const Ref<SceneObject> first = Pool::Spawn(LoadTemplate("ship/status/shock"));
  Play(1);
  Pool::Return(first);
  // Unless the pool hands back the same object, the rest of the test proves nothing about reuse.
  // The shock lasts between 1 and 1.3 seconds, so a clock carried over from the first second would
  // end it before the next check.
  ASSERT_EQ(Pool::Spawn(LoadTemplate("ship/status/shock")), first);
  Play(1);
  EXPECT_TRUE(first->active_self());
  Play(0.3f);
  EXPECT_FALSE(first->active_self());
}

// A shock on an enemy that is away, inactive, when its time is up must not strike again when the enemy comes back.
TEST_F(BeamAndStatusTest, AShockEndsOnTimeWhileItsEnemyIsAway) {
  OpenRange();
  MoveEnemy &carrier = AddTarget({0, 4}), &neighbour = AddTarget({0.5f, 4});
  const Ref<SceneObject> shock =
      Pool::Spawn(LoadTemplate("ship/status/shock"), {.parent = carrier.object(), .local_position = Vec3(0)});
  Play(0.5f);
  carrier.object().SetActive(false);
  // Half a second with the carrier present plus 1.5 without it is 2 seconds, well past the shock's
  // time.
  Play(1.5f);
  EXPECT_FALSE(shock->active_self());
  const float before = DamageTo(neighbour);
  carrier.object().SetActive(true);
  Play(0.5f);
  EXPECT_EQ(DamageTo(neighbour), before);
  // The shock must also have left its carrier, not merely have been switched off beneath it.
  EXPECT_NE(shock->parent().get(), &carrier.object());
}

TEST_F(BeamAndStatusTest, InfectionBurnsOrdinaryEnemiesForAWhileAndKillsOnce) {
  OpenRange(
      "- InfectEnemy: {statusVfx: Burn, vfxPrefab: ship/status/burn, damage: 5, cooldownTime: 0.03, LifeTime: 1}\n");
  MoveEnemy &sturdy = AddTarget({2, 4}), &boss = AddTarget({0, 4}, "boss"), &frail = AddTarget({-2, 4});
  // One strike of 5 uses up this health, so the infection's later strikes find a dead enemy and
  // must not report damage again.
  frail.Heath = 5, frail.ChickenValue = MoveEnemy::kCreature;
  int hits = 0;
  frail.OnDamage.Subscribe(&sturdy, [&](Ref<MoveEnemy>) { ++hits; });
  Play(3);
  // At 60 frames a second a cooldown of 0.03 is over on every second frame, which gives 30 strikes
  // of 5 in the one second of LifeTime.
  EXPECT_NEAR(DamageTo(sturdy), 150, 10);
  EXPECT_FALSE(sturdy.GetComponent<StatusEffectToEnemy>());
  EXPECT_EQ(DamageTo(boss), 0);
  EXPECT_EQ(hits, 1);
}

TEST_F(BeamAndStatusTest, ABlastHurtsAllWithinItsRadiusAlike) {
  OpenRange(
      "- PlayerBombWeapon: {patternPrefab: ship/layouts/fan, visualPrefab: ship/effects/nova, startDelay: 0.1,\n"
      "                     virtualDamage: 8, levels: [{bulletRadius: 2}]}\n");
  // The radius of 2 includes a target at exactly 2 and leaves out one at 2.01.
  const MoveEnemy &edge = AddTarget({0, 2}), &behind = AddTarget({0, -1}), &outside = AddTarget({0, 2.01f});
  Play(0.5f);
  EXPECT_NEAR(DamageTo(edge), 8, 2);
  // The amount may vary by 2 around 8, but it must be identical at distances 1 and 2, so nothing
  // falls off towards the rim.
  EXPECT_EQ(DamageTo(behind), DamageTo(edge));
  EXPECT_EQ(DamageTo(outside), 0);
}

TEST_F(BeamAndStatusTest, APatternIsArmedByItsKindAndTheLevelItself) {
  // A template separate from ship/shots/emitted, which the linear shot uses, so that the damage
  // read at the end can only have come through the painter.
  AddTemplate("paint", "{from: ship/shots/emitted}");
  OpenRange(R"yaml(
- PlayerBulletPatternWeapon:
    patternPrefab: ship/layouts/fan
    virtualDamage: 10
    virtualReloadTime: 5
    patternSetup: [{bulletNumber: 9}, {bulletNumber: 3, bulletSpeed: 8}]
    shotEmitterTemplate:
      PatternShotController: {}
      children:
        - PatternLinearShot: {}
        - {name: Shot (15), PatternLinearShot: {bulletPrefab: ship/shots/emitted}}
        - {name: Painter, PatternPaintShot: {bulletPrefab: paint}}
)yaml");
  const MoveEnemy& target = AddTarget({0, 2});
  Play(2);
  // Three bullets of 10 from the second setup make 30, where the first setup's nine would make 90.
  // The reload time of 5 keeps a second volley out of the 2 seconds played.
  EXPECT_EQ(DamageTo(target), 30);
  // A painter without settings of its own keeps its picture, but takes the damage all the same.
  EXPECT_EQ(LoadTemplate("paint")->GetComponent<BulletBehavior>()->damage, 10);
}

}  // namespace

}  // namespace voidlark
