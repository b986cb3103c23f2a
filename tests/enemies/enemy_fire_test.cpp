/*
 * Checks enemy fire from the decision to shoot through to what a hit costs the ship. The first
 * tests drive the formation's house, then single shots fired directly or spawned from the pool,
 * stepping time with Play or Frames before reading bullet or level state. The last part runs one
 * test body over a table pairing a threat with a guard. Several cases set global state such as
 * preferences, cheats and Player::lifeProtect, so that setup has to come before the shot is
 * spawned.
 */
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/cheats.h"
#include "foundation/profile_keys.h"
#include "platform/scene/pool.h"
#include "play/save_life_key.h"
#include "ship/projectiles/bullet_behavior.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

using EnemyFireTest = ArenaTest;

Ref<BulletEnemy> FireOrb(Vec3 from, Vec3 to, float speed) {
  return BulletEnemy::Fire(LoadTemplate("enemies/shots/orb"), from, to, speed);
}

TEST_F(EnemyFireTest, TheHouseTakesItsDifficultyAndScalesFromWhatWasAuthored) {
  WaveFire& insane = house().enemyContainer[2]->fire;
  insane.rateSpawn = 5;
  insane.rateSquare = 7;
  Prefs::SetInt(keys::LevelStars(LevelManager::AdventureLevelIndex()), 3);
  // Enabling the house twice catches a factor applied to its own earlier result: the second pass
  // would then read 1.05 * 1.05 = 1.1025 instead of 1.05.
  for (int enabling = 0; enabling < 2; ++enabling) {
    SceneObject& object = house().object();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(house().fire.rateSquare, 7);
    EXPECT_FLOAT_EQ(RandomBulletEnemy::actualEnemyHealthMultyply, 1.05f);
  }
  EXPECT_FLOAT_EQ(SendOne("needler")->Heath, 21);
  // Halving 5 gives 2.5 and must yield 2, while halving 7 gives 3.5 and must yield 4. Truncation
  // would fail the second check and rounding halves up would fail the first.
  EXPECT_EQ(insane.Scaled(0.5f, 2).rateSpawn, 2);
  EXPECT_EQ(insane.Scaled(0.5f, 2).rateSquare, 4);
  EXPECT_EQ(insane.Scaled(0.5f, 2).maxSpeedBullet, 2 * insane.maxSpeedBullet);
}

TEST_F(EnemyFireTest, AFormationFiresOnlyWhenItsWaveSaysSoAndNeverFromItsLastMember) {
  MoveShip({2.5f, -3});
  MakeWave("drill")->SetActive(true);
  Play(8);
  EXPECT_THAT(house().enemybulletList, testing::IsEmpty());

  house().begin = true;
  // Twenty frames must produce exactly twenty bullets, so the spawn rate is set high and the wait
  // between shots to zero to leave nothing to chance.
  house().fire.rateSpawn = 101;
  house().timeSpawnBullet = 0;
  // The last child's column is noted before firing, and a bullet within 0.3 of it would mean that
  // the excluded member had fired.
  const float last_x = house().object().child(house().object().child_count() - 1)->position().x;
  Frames(20);
  EXPECT_EQ(house().enemybulletList.size(), 20);
  for (const Ref<SceneObject> bullet : house().enemybulletList)
    EXPECT_GT(std::abs(bullet->position().x - last_x), 0.3f);
  EXPECT_TRUE(house().GetClosestEnemyBullet({0, 0, 0}));
  EXPECT_FALSE(house().GetClosestEnemyBullet({0, -12, 0}));
}

TEST_F(EnemyFireTest, AReusedBulletFliesAfreshAndAFreezeDelaysIt) {
  // Start and target coincide, so the flight has zero length. It has to end and go back to the
  // pool, or the next shot could not reuse the same object.
  const Ref<BulletEnemy> first = FireOrb({2, 4, 0}, {2, 4, 0}, 5);
  Play(1);
  ASSERT_FALSE(first->object().active_self()) << "a flight of no length has arrived";

  ASSERT_EQ(FireOrb({2, 4, 0}, {2, -4, 0}, 2), first);
  Play(1);
  first->IsFrozen = true;
  Play(2);
  first->IsFrozen = false;
  Play(1);
  // Only two of the four seconds count as flight: 4 - 2 * 2 = 0. If the freeze did not push back
  // the arrival, the bullet would already be at -4.
  EXPECT_NEAR(first->object().position().y, 0, 0.1f);
}

TEST_F(EnemyFireTest, AReflectedBulletNeverComesBackAsAnEnemys) {
  const Ref<BulletEnemy> bullet = FireOrb({2, 2, 0}, {2, -9, 0}, 3);
  const Ref<SceneObject> object = bullet->object();
  Play(0.5f);
  bullet->Reflect(7, {0, 1, 0}, Layer::Named("playerBullet"), 2);
  Play(0.5f);
  // Half a second down at speed 3 takes the bullet from 2 to 0.5. Going back up at twice that
  // speed adds 3, which gives 3.5.
  EXPECT_NEAR(object->position().y, 3.5f, 0.3f);
  EXPECT_EQ(object->GetComponent<BulletBehavior>()->damage, 7);
  Pool::Return(object);
  Frames(1);
  // A reflected bullet has changed layer and gained a BulletBehavior, so returning it must destroy
  // it rather than keep it for the next enemy shot.
  EXPECT_FALSE(object);
}

TEST_F(EnemyFireTest, AMissileTurnsNoFasterThanItMayAndRunsOut) {
  const auto missile =
      Pool::Spawn(LoadTemplate("enemies/shots/missile"), {.position = Vec3(0, 3, 0)})->GetComponent<BulletDuoiPlayer>();
  missile->Initialize(0.1f, 10, 2);
  MoveShip({2.5f, 3});
  Play(1);
  // The ship is level with the missile, far more than ten degrees off its heading, so the limit of
  // 10 per second decides the angle: from -90 to -80 after one second.
  EXPECT_NEAR(AngleOf(missile->object().up()), -80, 0.5f);
  Play(1.1f);
  // By now 2.1 seconds have passed, just over the lifetime of 2 given to Initialize.
  EXPECT_FALSE(missile->object().active_self());
}

TEST_F(EnemyFireTest, GodModeSparesTheShipFromAChasingShot) {
  CheatManager::Initialized = CheatManager::CheatsEnabled = true;
  GodMode::SetGodMode(true);
  AddTemplate("chaser", "{layer: enemyBullet, CircleCollider: {radius: 0.1}, BulletDuoiPlayer1: {timeDieBullet: 2}}");
  Pool::Spawn(LoadTemplate("chaser"), {.position = ship().object().position()});
  Frames(4);
  // The cheat switches are global, so they are put back before the test ends and cannot shield the
  // ship in a later one.
  GodMode::SetGodMode(false);
  CheatManager::Initialized = CheatManager::CheatsEnabled = false;
  EXPECT_FALSE(level().gameOver);
}

enum class Threat { straight, homing, chasing, body };
enum class Guard { none, save_zone, save_zone_and_one_life, protection, lives, victory };
struct HitCase {
  Threat threat;
  Guard guard;
  bool lost;
  // Expected count after the hit. A lost game still expects 3, because the loss shows in gameOver
  // and not in this counter.
  int lives;
  /// What the continue flag reads afterwards, having been the opposite.
  std::optional<bool> continue_used = {};
};

class ShipHitTest : public ArenaTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ShipHitTest, CostsWhatItShould) {
  const HitCase& hit = GetParam();
  AddTemplate("chaser", "{layer: enemyBullet, CircleCollider: {radius: 0.1}, BulletDuoiPlayer1: {timeDieBullet: 2}}");
  // An enemy is sent in every case, but only the body threat moves it onto the ship.
  const Ref<MoveEnemy> enemy = SendOne("needler");
  ship().setLife(hit.guard == Guard::save_zone_and_one_life ? 1 : 3);
  ship().saveZone = hit.guard == Guard::save_zone || hit.guard == Guard::save_zone_and_one_life;
  level().playerWin = hit.guard == Guard::victory;
  Player::lifeProtect = hit.guard == Guard::protection;
  if (hit.guard == Guard::lives) SetGameState(GameState::endlessModeScene);
  if (hit.continue_used) SetContinueUsed(!*hit.continue_used);

  const Vec3 at = ship().object().position();
  switch (hit.threat) {
    case Threat::straight: FireOrb(at, at - Vec3(0, 5, 0), 1); break;
    case Threat::homing:
      Pool::Spawn(LoadTemplate("enemies/shots/missile"), {.position = at})
          ->GetComponent<BulletDuoiPlayer>()
          ->Initialize(1, 1, 2);
      break;
    case Threat::chasing: Pool::Spawn(LoadTemplate("chaser"), {.position = at}); break;
    case Threat::body: enemy->SetPosition(at); break;
  }
  Frames(4);

  EXPECT_EQ(level().gameOver, hit.lost);
  EXPECT_EQ(ship().Lives, hit.lives);
  // Holds for the whole table: a raised zone is used up by the hit, and in the other cases it was
  // never raised.
  EXPECT_FALSE(ship().saveZone);
  if (hit.continue_used) {
    EXPECT_EQ(ContinueUsed(), *hit.continue_used);
    EXPECT_TRUE(Player::lifeProtect);
  }
}

// The same guard can act differently by threat. A save zone hit by a straight shot ends with the
// continue flag true, by a homing shot or a body with it false, while a chasing shot takes a life
// as well, 3 to 2, unless only one is left.
constexpr HitCase kHitCases[] = {
    {Threat::straight, Guard::none, true, 3},
    {Threat::straight, Guard::save_zone, false, 3, true},
    {Threat::straight, Guard::protection, false, 3},
    {Threat::straight, Guard::lives, false, 2},
    {Threat::straight, Guard::victory, false, 3},
    {Threat::homing, Guard::none, true, 3},
    {Threat::homing, Guard::save_zone, false, 3, false},
    {Threat::homing, Guard::protection, false, 3},
    {Threat::homing, Guard::lives, false, 2},
    {Threat::chasing, Guard::none, true, 3},
    {Threat::chasing, Guard::save_zone, false, 2},
    {Threat::chasing, Guard::save_zone_and_one_life, false, 1},
    {Threat::chasing, Guard::protection, false, 3},
    {Threat::chasing, Guard::lives, false, 2},
    {Threat::body, Guard::none, true, 3},
    {Threat::body, Guard::save_zone, false, 3, false},
    {Threat::body, Guard::protection, false, 3},
    {Threat::body, Guard::lives, false, 2},
    {Threat::body, Guard::victory, false, 3},
};
// Names are built from threat and guard, such as straight_save_zone, so a pair may appear only
// once in the table: GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(, ShipHitTest, testing::ValuesIn(kHitCases), [](const auto& test) {
  return fmt::format("{}_{}", EnumName(test.param.threat), EnumName(test.param.guard));
});

}  // namespace
}  // namespace voidlark
