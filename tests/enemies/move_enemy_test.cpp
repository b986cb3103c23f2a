/*
 * Follows single enemies through their lives: damage and death, the boss bar and unlock,
 * splitting, freezing, and the dives, rams and dashes that take them out of formation. SendOne
 * puts an enemy into play, and PlayUntil then steps time until a condition holds or a limit runs
 * out, so most movement checks wait for a state instead of a fixed moment. MoveEnemy::AllEnemies
 * is shared by the tests as the record of who is still alive.
 */
#include "enemies/bosses/health_bar.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/profile_keys.h"
#include "platform/storage/prefs.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

using EnemyTest = ArenaTest;

// Compares x and y only, so a difference in depth does not count.
bool IsAt(Ref<MoveEnemy> enemy, Vec2 place, float within = 0.06f) {
  return glm::distance(Vec2(enemy->Position()), place) < within;
}

TEST_F(EnemyTest, DiesBelowOneHealthScoresAndLeavesTheRegistry) {
  const Ref<MoveEnemy> first = SendOne("needler"), second = SendOne("scarab");
  int hits = 0;
  first->OnDamage.Subscribe(level(), [&](Ref<MoveEnemy>) { ++hits; });
  // Leaves exactly 1 health, which must still count as alive.
  first->Damage(first->Heath - 1, true);
  EXPECT_EQ(MoveEnemy::GetClosestEnemy(first->Position()), first);

  // Takes health from 1 to 0.5, so the enemy dies although something above zero remains. It must
  // leave the registry at once, while the object itself may last a little longer.
  first->Damage(0.5f, true);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(level().score, 100);
  EXPECT_THAT(MoveEnemy::AllEnemies, testing::ElementsAre(second));
  EXPECT_TRUE(Find("burst(Clone)"));
  Play(0.2f);
  EXPECT_FALSE(first);
}

TEST_F(EnemyTest, OnlyABossWritesTheHealthBarAndItsDeathUnlocksIt) {
  HealthBar::instance = SceneObject::Create("Bar")->AddComponent<HealthBar>();
  const Ref<MoveEnemy> boss =
      SendOne("{from: enemies/scarab, MoveEnemy: {realyBoss: true, unLockID: 4, ChickenValue: 0}}");
  // A plain enemy arriving after the boss must not overwrite the bar with its own health.
  SendOne("needler");
  EXPECT_EQ(HealthBar::instance->currentHealth, boss->Heath);
  boss->Damage(1000, false);
  Frames(2);
  EXPECT_EQ(HealthBar::instance->currentHealth, 0);
  EXPECT_EQ(Prefs::GetInt(keys::BossUnlocked(4)), 1);
  // The unlock has to be written out as well as set, so that it survives the game being closed.
  EXPECT_FALSE(Prefs::Unsaved(keys::BossUnlocked(4)));
  EXPECT_FALSE(boss);
}

TEST_F(EnemyTest, ABroadsideKillsABossOnceAndScoresItDouble) {
  AddTemplate("slug",
              "{layer: playerBullet, CircleCollider: {radius: 0.1}, BulletBehavior: {speed: 0, bossDamage: 1000}}");
  const Ref<MoveEnemy> boss =
      SendOne("{from: enemies/scarab, tag: boss, MoveEnemy: {realyBoss: true, ChickenValue: 0, scoreBonus: 500}}");
  ASSERT_TRUE(PlayUntil([&] { return !boss->beginMove; }, 10));
  // Four slugs overlap the boss together and each one alone could kill it. The score must be 2 *
  // 500 = 1000, so the hits that follow the fatal one may not score again.
  for (int i = 0; i < 4; ++i) Instantiate(LoadTemplate("slug"), {.position = boss->Position()});
  Frames(3);
  EXPECT_EQ(level().score, 1000);
}

TEST_F(EnemyTest, ABoulderSplitsWhenShotButNotWhenItLeavesOrTheSceneDoes) {
  const auto splinters = [] { return FindAllOfType<BulletEnemy>().size(); };
  MoveShip({2, -3});
  MakeWave("{fire: false, squads: {s: {enemy: boulder, path: fall, count: 1, speed: 8}}}")->SetActive(true);
  Play(1);
  // Here the registry empties because the boulder has left the field, which must not release
  // splinters.
  ASSERT_TRUE(PlayUntil([] { return MoveEnemy::AllEnemies.empty(); }, 5));
  EXPECT_EQ(splinters(), 0);

  SendOne("boulder")->Damage(1000, false);
  Play(0.2f);
  EXPECT_EQ(splinters(), 3);

  SendOne("boulder");
  // Loading a scene destroys the boulder too, and spawning from that teardown would leave
  // splinters in the new scene.
  LoadScene("  - name: Empty");
  EXPECT_EQ(splinters(), 0);
}

TEST_F(EnemyTest, AFreezeHoldsItAndIsNotProlonged) {
  const Ref<MoveEnemy> enemy = SendOne("needler");
  const Vec3 held_at = enemy->Position();
  enemy->Freeze(1, nullptr);
  // The second call asks for 5 seconds but must be ignored: the enemy is still held at 0.9 seconds
  // and moving again by 1.2.
  enemy->Freeze(5, nullptr);
  Play(0.9f);
  EXPECT_EQ(enemy->Position(), held_at);
  Play(0.3f);
  EXPECT_NE(enemy->Position(), held_at);
}

TEST_F(EnemyTest, ADiverLeavesTheSwayingFormationAndRejoinsIt) {
  const Ref<MoveEnemy> enemy = SendOne("nipper", "{checkHunt: true, timeHunt: 2.4, delayDeltaTime: 4}");
  ASSERT_TRUE(PlayUntil([&] { return house().object().position().x > 0.2f; }, 8));
  ASSERT_TRUE(PlayUntil([&] { return enemy->beginHunt; }, 8));
  // The ship moves aside only once the dive has begun. The diver is still expected near x 0 at the
  // ship's height, so a late move must not draw it sideways.
  MoveShip({2.4f, -3.2f});
  EXPECT_NE(enemy->object().parent().get(), &house().object());
  ASSERT_TRUE(PlayUntil([&] { return enemy->checkOutHunt; }, 5));
  EXPECT_TRUE(IsAt(enemy, {0, -3.2f}, 0.5f));
  ASSERT_TRUE(PlayUntil([&] { return enemy->object().parent().get() == &house().object(); }, 8));
  EXPECT_TRUE(IsAt(enemy, {0, 3.5f}));
}

TEST_F(EnemyTest, AKamikazeRamsComesBackAndRamsAgain) {
  MoveShip({2, -3});
  for (const char* on_wave_clock : {"false", "true"}) {
    GameManagerBehavior::waweStartTime = Time::unscaled_now();
    const Ref<MoveEnemy> enemy = SendOne(
        fmt::format("{{from: enemies/needler, MoveEnemy: {{kamikaze: true, isGlobalTimer: {}}}}}", on_wave_clock));
    for (int ram = 0; ram < 2; ++ram) {
      ASSERT_TRUE(PlayUntil(
          [&] {
            return !enemy->beginMove && IsAt(enemy, {0, 3.5f}, 0.4f);
          },
          5))
          << on_wave_clock << ram;
      ASSERT_TRUE(PlayUntil([&] { return !enemy->object().child(0)->active_self(); }, 7)) << "it blinks first";
      ASSERT_TRUE(PlayUntil([&] { return enemy->Position().y < -7; }, 4)) << on_wave_clock << ram;
      EXPECT_TRUE(enemy->object().child(0)->active_self());
    }
    // Removed at once so that the second clock setting starts without the first enemy.
    DestroyImmediate(enemy->object());
  }
}

TEST_F(EnemyTest, AKamikazeOnAnOddPathStopsAtItsEnd) {
  const Ref<MoveEnemy> enemy = SendOne("{from: enemies/needler, MoveEnemy: {kamikaze: true}}");
  enemy->waypoints.erase(enemy->waypoints.begin() + 1);
  // The spline is built from the waypoints, so it has to be generated again after one is erased.
  enemy->GenerateSpline();
  ASSERT_TRUE(PlayUntil([&] { return !enemy->beginMove; }, 5));
  EXPECT_TRUE(IsAt(enemy, {0, 3.5f}));
}

TEST_F(EnemyTest, AHunterDashesToWhereTheShipWasEachTime) {
  const Ref<MoveEnemy> enemy = SendOne("{from: enemies/needler, MoveEnemy: {huntAlone: true}}");
  // Protection keeps the dashes, which end on the ship itself, from ending the level before the
  // second one.
  Player::lifeProtect = true;
  for (const Vec2& ship_at : {Vec2(2, -3), Vec2(-2, -1)}) {
    MoveShip(ship_at);
    EXPECT_TRUE(PlayUntil([&] { return IsAt(enemy, ship_at); }, 6));
  }
}

}  // namespace
}  // namespace voidlark
