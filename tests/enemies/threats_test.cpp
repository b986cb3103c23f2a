/*
 * Plays out dangers and gifts in a live arena: armed enemies, stage hazards, mines, blasts, bombs,
 * shields and support drops. Tests usually wait for a collider or component to appear, then check
 * when it hurts, what it costs and whether it goes away with its wave. The ship is often made
 * untouchable while a test only watches, and is exposed again where a hit is the point. Lower time
 * limits matter as much as upper ones, since several checks require that nothing happens yet.
 */
#include "enemies/guns/enemy_shield.h"
#include "enemies/hazards/laser_towers.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "play/pickups/move_item.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

class ThreatsTest : public ArenaTest {
 protected:
  /// The enabled colliders of a layer that reach into the field.
  static std::vector<Ref<Collider>> InField(std::string_view layer) {
    std::vector<Ref<Collider>> found;
    for (const Physics::Entry& entry : Physics::Get().entries()) {
      if (entry.collider->object().layer().name() == layer &&
          entry.collider->bounds().Overlaps({{-2.5f, -4}, {2.5f, 4}}))
        found.emplace_back(entry.collider);
    }
    return found;
  }

  static Ref<SceneObject> Show(const std::string& id) { return Instantiate(LoadTemplate(id)); }
};

class ArmedEnemyTest : public ThreatsTest, public testing::WithParamInterface<std::string> {};

TEST_P(ArmedEnemyTest, DownsAShipThatSitsBelowIt) {
  MoveShip({0, -3});
  MakeWave(fmt::format("{{formation: [a], fire: false, squads: {{a: {{enemy: {}, path: drop}}}}}}", GetParam()))
      ->SetActive(true);
  GameManagerBehavior::waweStartTime = Time::unscaled_now();
  // Stops the formation's sway, so the enemy stays above the ship at x 0.
  house().GetComponent<Animator>()->SetEnabled(false);
  // The first three seconds must pass without a loss, so the enemy cannot win merely by arriving
  // armed.
  EXPECT_FALSE(PlayUntil([] { return level().gameOver; }, 3));
  EXPECT_TRUE(PlayUntil([] { return level().gameOver; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Swarm, ArmedEnemyTest,
                         testing::Values("polyp", "barbtail", "gunpod", "inkling", "shade", "gazer", "reaper",
                                         "drifter", "ironshoe", "whirler", "stagjaw", "lancer", "splinter"),
                         [](const auto& row) { return row.param; });

class HazardTest : public ThreatsTest, public testing::WithParamInterface<std::string> {};

TEST_P(HazardTest, WarnsBeforeItHurts) {
  ship().SetTouchable(false);
  Show("hazards/" + GetParam());
  ASSERT_TRUE(PlayUntil([] { return !InField("warning").empty(); }, 5));
  // A stampede hurts by the bodies of its enemies, so its threat is looked for on a different
  // layer from the other hazards' shots.
  const auto threats = [] { return InField(GetParam() == "stampede" ? "enemy" : "enemyBullet"); };
  // A full second has to pass between the first warning and the first harmful collider. PlayUntil
  // returning false means that it ran out of time.
  EXPECT_FALSE(PlayUntil([&] { return !threats().empty(); }, 1));
  ASSERT_TRUE(PlayUntil([&] { return !threats().empty(); }, 3));

  ship().SetTouchable(true);
  const Ref<Collider> threat = threats().front();
  EXPECT_TRUE(PlayUntil(
      [&] {
        // The ship is put on the threat again at each check, because the collider may move. The
        // reference is tested first, since the threat can be destroyed in the meantime.
        if (threat) MoveShip(threat->shape().ClosestPoint({0, 0}));
        return level().gameOver;
      },
      1));
}

INSTANTIATE_TEST_SUITE_P(Swarm, HazardTest,
                         testing::Values("comets", "comet_volleys", "sentries", "cross_beams", "towers", "lighthouses",
                                         "black_hole", "stampede", "mines"),
                         [](const auto& row) { return row.param; });

TEST_F(ThreatsTest, AWaveSendsAsManyHazardsAsItSaysAndTakesThemAlong) {
  ship().SetTouchable(false);
  const Ref<SceneObject> wave = MakeWave("{like: drill, hazards: {sentries: {at: 1, rest: 0, count: 2}}}");
  const auto beam_shown = [] { return static_cast<bool>(FindOfType<EN_Beam_Flicker>()); };
  wave->SetActive(true);
  for (int sent = 0; sent < 2; ++sent) {
    ASSERT_TRUE(PlayUntil(beam_shown, 3));
    ASSERT_TRUE(PlayUntil([&] { return !beam_shown(); }, 5));
  }
  // Both promised beams have come and gone, so a third within six seconds would mean that the
  // count is ignored.
  EXPECT_FALSE(PlayUntil(beam_shown, 6));

  wave->SetActive(false);
  // Enabling the wave again must start its hazards afresh, even though the earlier run used up its
  // count.
  wave->SetActive(true);
  ASSERT_TRUE(PlayUntil(beam_shown, 3));
  wave->SetActive(false);
  // One frame lets the removal of the visible beam take effect before checking that none appears.
  Frames(1);
  EXPECT_FALSE(PlayUntil(beam_shown, 6));
}

TEST_F(ThreatsTest, TheSecondTowerBurnsItsFullTime) {
  ship().SetTouchable(false);
  Show("hazards/towers");
  const auto burning = [] { return static_cast<bool>(Find("Right/Beam")); };
  ASSERT_TRUE(PlayUntil(burning, 12));
  const float lit = Time::now();
  ASSERT_TRUE(PlayUntil([&] { return !burning(); }, 5));
  // The beam is timed from when it is first found until it is gone, and should last 4 - 1.3 = 2.7
  // seconds.
  EXPECT_NEAR(Time::now() - lit, 4 - 1.3f, 0.1f);
}

TEST_F(ThreatsTest, ARowDivesWithoutItsDeadAndIsRemoved) {
  ship().SetTouchable(false);
  Show("hazards/stampede");
  ASSERT_TRUE(PlayUntil([] { return MoveEnemy::AllEnemies.size() == 7; }, 6));
  // Leaves a gap in the row of seven before it dives. The enemies after the gap must still go
  // down, which Enemy6 stands for, and the registry must empty in the end.
  DestroyImmediate(Find("Enemy3"));
  Play(2);
  EXPECT_LT(Find("Enemy6")->position().y, 1);
  EXPECT_TRUE(PlayUntil([] { return MoveEnemy::AllEnemies.empty(); }, 3));
}

TEST_F(ThreatsTest, AMineGivesTimeToFleeAndSparesAProtectedShip) {
  // Puts the ship about 0.58 from a new mine and stops half a second in, while the warning is
  // showing, so the caller can decide how the ship meets the explosion.
  const auto set_off_mine = [&] {
    MoveShip({0, -3});
    Instantiate(LoadTemplate("enemies/shots/mine"), {.position = Vec3(0.5f, -2.7f, 0)});
    Play(0.5f);
    EXPECT_FALSE(InField("warning").empty());
  };
  set_off_mine();
  // Moving one unit away during the warning must be enough to survive.
  MoveShip({-1, -3});
  Play(1);
  set_off_mine();
  Player::lifeProtect = true;
  Play(1);
  EXPECT_FALSE(level().gameOver);

  Player::lifeProtect = false;
  set_off_mine();
  // The same spot without protection is fatal, which shows that the two earlier escapes were not
  // due to a mine that does nothing.
  EXPECT_TRUE(PlayUntil([] { return level().gameOver; }, 0.5f));
}

TEST_F(ThreatsTest, ABlastCostsOnlyALifeWhereTheShipHasSeveral) {
  SetGameState(GameState::endlessModeScene);
  ship().Lives = 3;
  Instantiate(LoadTemplate("enemies/shots/blast"), {.position = ship().object().position()});
  Play(1.2f);
  EXPECT_EQ(ship().Lives, 2);
  EXPECT_FALSE(level().gameOver);
}

TEST_F(ThreatsTest, TheSaveZoneTakesABlastAndTheShipFliesOn) {
  ship().saveZone = true;
  Instantiate(LoadTemplate("enemies/shots/blast"), {.position = ship().object().position()});
  // Waits out the blast and then the whole protection time, so the checks see the ship after any
  // passing state has ended.
  Play(1 + Player::lifeProtectionTime);
  EXPECT_FALSE(ship().saveZone || level().gameOver);
  EXPECT_TRUE(ship().IsAlive() && ship().object().active_self());
}

TEST_F(ThreatsTest, NoBombsPileUpDuringAPause) {
  GameManagerBehavior::waweStartTime = Time::unscaled_now();
  SendOne("drifter");
  // Game time stands still, but the wave's start is kept in unscaled time, which runs on. Bombs
  // falling due in these twelve seconds must not be saved up and dropped together on resuming.
  Time::SetScale(0);
  EXPECT_FALSE(PlayUntil([] { return static_cast<bool>(FindOfType<BulletEnemy>()); }, 12));
  Time::SetScale(1);
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<BulletEnemy>()); }, 5));
  Frames(5);
  EXPECT_EQ(FindAllOfType<BulletEnemy>().size(), 1);
}

TEST_F(ThreatsTest, APlantedBombWaitsForItsWaveToComeInAndThenFalls) {
  // The test depends on spawning being unfinished, since that is what holds the bomb back.
  ASSERT_FALSE(LevelManager::instance->SpawnFinished());
  const Ref<SceneObject> bomb = Show("enemies/shots/planted_bomb");
  Play(3);
  EXPECT_TRUE(bomb);
  EXPECT_FALSE(FindOfType<BulletEnemy>());
  LevelManager::instance->OnSpawnFinished();
  EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<BulletEnemy>()); }, 1.5f));
  Play(0.5f);
  EXPECT_FALSE(bomb);
}

TEST_F(ThreatsTest, AShieldStopsBulletsWhileItIsUpAndSurvivesAZeroTime) {
  const Ref<MoveEnemy> hermit = SendOne("hermit");
  // Enough health that the enemy outlives the ship's fire for the whole test.
  hermit->Heath = 1000;
  house().GetComponent<Animator>()->SetEnabled(false);
  ASSERT_TRUE(PlayUntil([&] { return !hermit->beginMove; }, 4));
  const auto up = [] { return static_cast<bool>(FindWithTag("enemyShield")); };
  // Waits for the shield to drop and rise again, so that the shooting begins at the start of a
  // raised period and not partway through one.
  ASSERT_TRUE(PlayUntil([&] { return !up(); }, 5));
  ASSERT_TRUE(PlayUntil(up, 3));
  MoveShip({0, -3});
  Skin::ActiveSkin->ResetWeapons();
  ASSERT_TRUE(PlayUntil([&] { return !up(); }, 5));
  // Health must be exactly unchanged, as one bullet getting through would lower it.
  EXPECT_EQ(hermit->Heath, 1000);

  hermit->object().GetComponentInChildren<enemyShield>()->shieldTimer = 0;
  Play(3);
  EXPECT_LT(hermit->Heath, 1000);
  EXPECT_FALSE(up());
}

TEST_F(ThreatsTest, SupportDropsWhatItPromisesAndStopsWithItsWave) {
  ship().SetTouchable(false);
  const std::pair<std::string, size_t> gifts[] = {
      {"power", 2}, {"supplies", 3}, {"power_line", 1}, {"shield", 1}, {"bomb", 1}};
  for (const auto& [name, promised] : gifts) {
    size_t dropped = 0;
    const auto collect = [&] {
      for (const Ref<MoveItem> item : FindAllOfType<MoveItem>()) {
        // Each item is destroyed as soon as it is counted, so it cannot be counted again at the
        // next check. Items at height 4 or above wait until they have fallen further.
        if (item->object().position().y < 4) ++dropped, DestroyImmediate(item->object());
      }
      // Returning false keeps PlayUntil going for its full time, which turns the condition into a
      // hook for collecting.
      return false;
    };
    const Ref<SceneObject> support = Show("support/" + name);
    PlayUntil(collect, 15);
    // After 15 seconds the source is switched off and collecting goes on for 40 more. Items
    // already falling still count, but new ones would push the total past the promised number.
    support->SetActive(false);
    PlayUntil(collect, 40);
    EXPECT_EQ(dropped, promised) << name;
  }
}

}  // namespace
}  // namespace voidlark
