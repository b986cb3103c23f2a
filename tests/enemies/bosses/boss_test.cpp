/*
 * Puts bosses into a real arena and watches them move, shoot and die. Summon brings one in through
 * its wave, and SummonDesign does the same with moves and attacks written in the test. Fight runs
 * a whole battle, feeding the hitboxes from Dangers into Survivors to prove that a ship could have
 * lived through it. The other tests check one rule each, mostly by letting frames pass until a
 * state is reached and then measuring time, position or bullets. Move groups are numbered from 1
 * in the order written, with group 0 for the boss's entry.
 */
#include <bitset>

#include "enemies/bosses/boss_mover.h"
#include "enemies/bosses/boss_shot.h"
#include "enemies/bosses/bullet_boss_control.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/profile_keys.h"
#include "platform/patterns/pattern_bullet_pool.h"
#include "platform/patterns/pattern_shot.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "play/waves/wave_plan.h"
#include "ship/game_skills.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

/// Every place in the lower half of the screen where a ship that flies 3 units a second could still be alive.
class Survivors {
 public:
  // At first a ship may be anywhere on the grid; from then on cells are only lost to dangers or
  // regained from living neighbours.
  Survivors() { rows_.fill(Row().set()); }

  /// Call every other frame.
  void Advance(const std::vector<Rect>& dangers) {
    // The spread reads a copy. Without it, a row already updated would feed the next one, and a
    // survivor could cross many rows in one call.
    const auto before = rows_;
    // A living cell reaches its four neighbours, 0.1 units in two frames, which is 3 units a
    // second at 60 frames a second. Bits shifted past the side edges are dropped, and the clamped
    // indexes let the top and bottom rows stand in for their missing neighbours.
    for (int y = 0; y < kRows; ++y)
      rows_[y] |= before[y] << 1 | before[y] >> 1 | before[std::max(y - 1, 0)] | before[std::min(y + 1, kRows - 1)];
    for (const Rect& danger : dangers) {
      // Grows the hitbox by the clearance and turns it into cells. A danger from x 0.05 to 0.15
      // gives 21.5 and 26.5, so columns 22 to 26 die. The clamps below make the range empty for a
      // danger off the grid.
      const Vec2 from = (danger.min - kClearance - kCorner) / kCell, to = (danger.max + kClearance - kCorner) / kCell;
      for (int y = std::max(CeilToInt(from.y), 0); y <= std::min(FloorToInt(to.y), kRows - 1); ++y) {
        for (int x = std::max(CeilToInt(from.x), 0); x <= std::min(FloorToInt(to.x), kColumns - 1); ++x)
          rows_[y][x] = false;
      }
    }
  }
  // Once this is false it stays false, because an empty grid has no cell to spread from.
  bool any() const { return std::ranges::any_of(rows_, &Row::any); }

 private:
  // 47 columns of 0.1 reach from x -2.3 to 2.3, and 30 rows from y -4.3 to -1.4.
  static constexpr int kColumns = 47, kRows = 30;
  static constexpr float kCell = 0.1f;
  /// Nearly twice the ship's radius.
  static constexpr float kClearance = 0.2f;
  static constexpr Vec2 kCorner{-2.3f, -4.3f};
  using Row = std::bitset<kColumns>;

  std::array<Row, kRows> rows_;
};

/// The ship stands at (0, -3.5), and nothing touches it.
class BossTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    MoveShip({0, -3.5f});
    ship().GetComponent<Collider>()->SetEnabled(false);
  }

  Ref<MoveEnemy> Summon(const std::string& wave, std::string_view difficulty = "normal") {
    // The wave is kept in a member so that Fight can destroy it afterwards. The four extra frames
    // after the boss is found give it and its parts time to start.
    wave_ = MakeWave(wave, difficulty);
    wave_->SetActive(true);
    EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(FindWithTag("boss")); }, 2));
    Frames(4);
    return FindWithTag("boss")->GetComponent<MoveEnemy>();
  }
  /// Rustclaw's body with other moves and attacks.
  Ref<MoveEnemy> SummonDesign(const std::string& design) {
    // The design is appended to the first row of the boss table, under a content name that the
    // wave then asks for like any other boss.
    Content::Get().Provide("bosses/dummy", "{row: \"$tables.bosses[0]\", " + design + "}");
    return Summon("{boss: dummy}");
  }

  static std::vector<Rect> Dangers() {
    std::vector<Rect> dangers;
    for (const Ref<Collider> collider : FindAllOfType<Collider>()) {
      const std::string_view layer = collider->object().layer().name();
      // The enemy layer includes the bosses' own bodies, so the result isn't empty even when
      // nothing has been fired.
      if (collider->enabled() && (layer == "enemyBullet" || layer == "enemy")) dangers.push_back(collider->bounds());
    }
    return dangers;
  }
  static void ClearShots() {
    // Pattern bullets go back through their own pool first; the loop then returns the projectiles
    // that are left.
    PatternBulletPool::ReleaseAll();
    for (const auto shot : FindAllOfType<EnemyProjectile>()) Pool::Return(shot->object());
  }

  /// It must keep attacking and leave a way through for that long, and then die tidily.
  void Fight(const std::string& wave, std::string_view difficulty, float seconds) {
    SCOPED_TRACE(fmt::format("{} on {}", wave, difficulty));
    // The number is read now because the boss is gone by the time its unlock is checked.
    const int id = Summon(wave, difficulty)->unLockID;
    EXPECT_TRUE(FindWithTag("heathboss"));
    const size_t bodies = MoveEnemy::AllEnemies.size();
    Survivors survivors;
    float last_attack = Time::now(), longest_lull = 0;
    // Each pass lets two frames go by, the step that Survivors::Advance is built for. Changing one
    // without the other would alter the speed of the imagined ship.
    for (const float end = Time::now() + seconds; Time::now() < end; Frames(2)) {
      const std::vector<Rect> dangers = Dangers();
      survivors.Advance(dangers);
      // More hitboxes than there were bodies at the start means that shots are in the air. A ram
      // adds none, so its warning lane counts as an attack too.
      if (dangers.size() > bodies || Find("RamLane")) last_attack = Time::now();
      longest_lull = std::max(longest_lull, Time::now() - last_attack);
    }
    EXPECT_TRUE(survivors.any());
    EXPECT_LT(longest_lull, 7);

    // Cleared first, so that the 1 found below can only come from this boss's death.
    Prefs::SetInt(keys::BossUnlocked(id), 0);
    // Walks over a copy, since enemies leave AllEnemies as they die.
    for (const Ref<MoveEnemy> boss : std::vector(MoveEnemy::AllEnemies)) boss->Damage(boss->Heath, true);
    Play(0.2f);
    EXPECT_FALSE(FindWithTag("boss") || FindWithTag("heathboss"));
    EXPECT_EQ(Prefs::GetInt(keys::BossUnlocked(id)), 1);
    ClearShots();
    // With shots, wave and leftovers gone, the next Fight in the same test starts in an empty
    // arena.
    DestroyImmediate(wave_);
    Frames(1);
  }

  Ref<SceneObject> wave_;
};

using LongBossTest = BossTest;

TEST_F(LongBossTest, EveryBossAttacksLeavesAWayThroughAndDiesInEveryDifficulty) {
  for (const std::string& wave : WaveNames()) {
    // The normal plan is enough to tell whether a wave has a boss; the three difficulties are then
    // fought for 70 seconds of game time each.
    if (!PlanWave(Value::Scalar(wave, {}), WaveDifficulty::normal).design.Has("boss")) continue;
    for (const char* difficulty : {"normal", "hard", "insane"}) Fight(wave, difficulty, 70);
  }
}

TEST_F(BossTest, EachSequencerAndEachBarSeesAFightThrough) {
  for (const char* wave : {"boss_1", "boss_3", "boss_4", "boss_8", "boss_5_return"}) Fight(wave, "hard", 25);
}

TEST_F(BossTest, TheTablesAgreeWithTheWaves) {
  for (const char* table : {"tables/bosses", "tables/giants"}) {
    // The named copy keeps the table alive for as long as the loop refers to its rows.
    for (const Value rows = Content::Get().Data(table); const Value& row : rows.AsList()) {
      for (const auto difficulty : {WaveDifficulty::normal, WaveDifficulty::insane}) {
        const WavePlan plan = PlanWave(row["wave"], difficulty);
        // The enemy is read from the wave's plan without being summoned, so the number is compared
        // as designed. A mismatch would make a victory unlock a different boss from the one its
        // row describes.
        const Ref<MoveEnemy> boss = Reader().Object(plan.files.at(0).squad["enemy"]).GetComponent<MoveEnemy>();
        EXPECT_EQ(boss->unLockID, row["number"].AsInt());
      }
    }
  }
}

TEST_F(BossTest, AProgrammeLoopsRamsTeleportsAndBeginsAgain) {
  const Ref<MoveEnemy> boss = SummonDesign(
      "moves: [{path: sway, speed: 4, loops: 2}, {type: FakeAttack}, {path: sway, type: Teleport, stop: 0.5}]");
  const Ref<BossMover> mover = boss->GetComponent<BossMover>();
  // The jump's effects come in with the wave, not at the first jump in the middle of the fight.
  int jumps = 0;
  for (const BossMove& group : boss->bossExtension.moveList.BossData) {
    if (group.moveType != MoveType::Teleport) continue;
    ++jumps;
    EXPECT_TRUE(group.teleportMove.teleportVFXOut && group.teleportMove.teleportVFXIn);
  }
  EXPECT_EQ(jumps, 1);
  // Waits for the group to begin, then calls look on every check until the group changes. The
  // comma operator runs look first, so it also sees the moment of the change.
  const auto during = [&](int group, const std::function<void()>& look) {
    ASSERT_TRUE(PlayUntil([&] { return mover->waypointGroupNum == group; }, 10));
    ASSERT_TRUE(PlayUntil([&] { return look(), mover->waypointGroupNum != group; }, 10));
  };

  int visits = 0;
  // The mover lands exactly on its points, so plain equality works. Two loops mean two repeats
  // after the first pass, which makes three visits.
  during(1, [&] { visits += boss->Position().x == 0.7f; });
  EXPECT_EQ(visits, 3);

  float lowest = 10;
  during(2, [&] { lowest = std::min(lowest, boss->Position().y); });
  // From y 2.7 the ship at -3.5 is 6.2 away. The ram covers five sixths of that and turns back at
  // about -2.47.
  EXPECT_NEAR(lowest, -3.5f + 6.2f / 6, 0.01f);

  const float start = Time::now();
  bool vanished = false;
  during(3, [&] { vanished |= !boss->GetComponent<Collider>()->enabled(); });
  EXPECT_TRUE(vanished && boss->GetComponent<Collider>()->enabled());
  // The stop of 0.5 and three jumps of 1.6 seconds each make 5.3 seconds in all.
  EXPECT_NEAR(Time::now() - start, 0.5f + 3 * (2 * 0.5f + 0.35f + 0.25f), 0.3f);
  // The programme returns to its first move and not to group 0, so the entry isn't flown again.
  EXPECT_EQ(mover->waypointGroupNum, 1);
}

TEST_F(BossTest, ABossFiresThroughARamABeamAndATeleport) {
  const Ref<BossMover> mover =
      SummonDesign(
          "moves: [{type: FakeAttack}, {path: beam_from_left, type: LaserAttack}, {path: posts, type: Teleport}], "
          "attacks: [{time: 6, shots: [{kind: Circle, shot: orb_small, times: 20, every: 0.3, set: {bulletNum: 8}}]}]")
          ->GetComponent<BossMover>();
  const std::vector<std::pair<const char*, std::function<bool()>>> moves = {
      {"ram", [] { return static_cast<bool>(Find("RamLane")); }},
      {"beam", [] { return static_cast<bool>(FindWithTag("Laser")); }},
      {"teleport", [&] { return mover->isTeleporting; }},
  };
  // Groups count from 1 and the list from 0, hence the shift by one.
  for (int group = 1; group <= 3; ++group) {
    const auto& [move, in_move] = moves[group - 1];
    SCOPED_TRACE(move);
    ASSERT_TRUE(PlayUntil(in_move, 15));
    bool fired = false;
    // The count is taken afresh before each frame, so bullets that vanished earlier can't hide a
    // new one. A rise in a single frame while the move is on shows that the boss fired during it.
    for (size_t shots = Dangers().size(); mover->waypointGroupNum == group; shots = Dangers().size()) {
      Frames(1);
      fired |= in_move() && Dangers().size() > shots;
    }
    EXPECT_TRUE(fired);
  }
}

TEST_F(BossTest, ABossTurnsOnlyAsItsFacingSays) {
  // Off to the side, the ship forces the ram to tilt the boss; from straight above, the kept
  // bearing would look the same as no turn.
  MoveShip({2, -3.5f});
  // Aimed by its ram, it keeps that bearing in a move that faces nowhere.
  const Ref<MoveEnemy> boss =
      SummonDesign("moves: [{type: FakeAttack}, {path: sway, stop: 1}, {path: sway, face: Aim, stop: 1}]");
  const Ref<BossMover> mover = boss->GetComponent<BossMover>();
  ASSERT_TRUE(PlayUntil([&] { return mover->waypointGroupNum == 2; }, 15));
  const float rammed = boss->object().rotation();
  EXPECT_GT(std::abs(rammed), 10);
  float turned = 0;
  ASSERT_TRUE(PlayUntil(
      [&] {
        // Records the largest turn on each check before testing for the end of the move. Even a
        // brief twist counts, and the result must be exactly 0.
        return turned = std::max(turned, std::abs(boss->object().rotation() - rammed)), mover->waypointGroupNum == 3;
      },
      15));
  EXPECT_EQ(turned, 0);

  // An aiming boss snaps to the ship as it walks, and not while it stops.
  const auto still = [&] {
    // Lets one frame pass and compares positions, so each call also moves the game on.
    const Vec3 was = boss->Position();
    Frames(1);
    return boss->Position() == was;
  };
  ASSERT_TRUE(PlayUntil([&] { return !still(); }, 3));
  // Waiting for a walk first makes sure that this is the beginning of a stop. The half second
  // below then fits within the stop of one second.
  ASSERT_TRUE(PlayUntil(still, 3));
  const float stopped = boss->object().rotation();
  // The ship changes sides during the stop, so a boss that aimed while standing would turn
  // visibly.
  MoveShip({-2, -3.5f});
  Play(0.5f);
  EXPECT_EQ(boss->object().rotation(), stopped);
  ASSERT_TRUE(PlayUntil([&] { return !still(); }, 3));
  EXPECT_NEAR(boss->object().rotation(), AngleOf(Vec2(-2, -3.5f) - Vec2(boss->Position())) + 90, 0.5f);
}

TEST_F(BossTest, AProgrammeKeepsItsStopsAndDelays) {
  const Ref<MoveEnemy> boss = SummonDesign(
      "moves: [{path: sway, speed: 30, stop: 0.4, loops: 1}, {path: patrol, speed: 30, wait: 2, stop: 0.3}]");
  const Ref<BossMover> mover = boss->GetComponent<BossMover>();
  std::vector<BossMove>& groups = boss->bossExtension.moveList.BossData;
  // Index 0 holds the entry, so this is the first move that the design wrote.
  groups[1].loopDelay = 0.5f;

  // The entry flies on while the fight stands still.
  MoveEnemy::isEnemyActive = false;
  EXPECT_TRUE(PlayUntil([&] { return boss->Position().y == 2.7f; }, 5));
  MoveEnemy::isEnemyActive = true;

  // Two passes over three points: stops of 0.4, and 0.9 from the one that opens the last pass on.
  ASSERT_TRUE(PlayUntil([&] { return mover->waypointGroupNum == 1; }, 5));
  const float walked = Time::now();
  // The expected time adds up to 4.27 seconds. It counts five stops for six legs, because the
  // sixth stop belongs to the measurement that follows.
  ASSERT_TRUE(PlayUntil([&] { return mover->waypointGroupNum == 2; }, 10));
  // Each of the six legs takes a few frames.
  EXPECT_NEAR(Time::now() - walked, 0.5f + 2 * 0.4f + 3 * 0.9f + 6 * 0.045f, 0.15f);

  // The stop at the last point runs beside the next walk's start delay, and the first to end sets it off.
  const Vec3 last = boss->Position();
  const float waited = Time::now();
  ASSERT_TRUE(PlayUntil([&] { return boss->Position() != last; }, 3));
  // The stop of 0.3 ends long before the wait of 2, so the shorter one decides.
  EXPECT_NEAR(Time::now() - waited, 0.3f, 0.05f);
}

TEST_F(BossTest, OnlyTheBossSetsItsGunsPace) {
  const Ref<MoveEnemy> boss = Summon("boss_1");
  const Ref<SceneObject> escort = Instantiate(LoadTemplate("enemies/needler"));
  // Set before the escort wakes, so a gun that took its pace from any enemy at hand would show 9.
  escort->GetComponent<MoveEnemy>()->shotDelay = 9;
  escort->SetActive(true);
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(BulletBossControl::instance); }, 10));
  Frames(2);
  EXPECT_FLOAT_EQ(BulletBossControl::instance->shotDelay, boss->shotDelay * gameSkills::Instance->actualBossShotDelay);
  Destroy(escort);
}

TEST_F(BossTest, AHiddenShipNeitherStallsABossNorGetsADouble) {
  ship().object().SetActive(false);
  const Ref<MoveEnemy> boss = Summon("boss_11");
  EXPECT_TRUE(PlayUntil([&] { return boss->GetComponent<BossMover>()->waypointGroupNum == 3; }, 30));
  // Find sees active objects only, so the hidden ship doesn't count and a hit would be a second
  // one made in its place.
  EXPECT_FALSE(Find("Player"));
  ship().object().SetActive(true);
  // Once the ship is back, the boss must take up firing again.
  EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<BulletEnemy>()); }, 8));
}

TEST_F(BossTest, TheFixedPatternsFireTheirBullets) {
  // Bullets this slow, with a lifetime of 9 seconds for the following ones, are all still there
  // after the 6 seconds played per volley.
  const Ref<SceneObject> source = Reader().Object(Value::Parse(
      "{at: [0, 3], BossShot: {valueStypeGun: 0, Boss: ., speedBullet: 0.01, folowingBulleTimeDie: 9, enabled: false, "
      "bulletPrefab: {from: enemies/shots/orb, BulletEnemy: {speed: 0.01}}, folowingBulletPrefab: "
      "enemies/shots/missile}}",
      "test"));
  const Ref<BossShot> gun = Instantiate(source)->GetComponent<BossShot>();
  MoveShip({1, -3.5f});
  struct Volley {
    size_t bullets;
    Vec2 mean_target;
  };
  // The position in the list is the pattern's number, from 0 to 19, so a row can't be moved or
  // left out. A row without a mean expects zero.
  const Volley volleys[] = {{0},
                            {11, {0, -30.51f}},
                            {1, {2, -26.5f}},
                            {24, {3.8f, 1.12f}},
                            {32, {0, -78.23f}},
                            {21, {-0.01f, 11.29f}},
                            {3, {4, -9.1f}},
                            {4, {1.46f, -3.76f}},
                            {27, {0, 15.57f}},
                            {15, {0.27f, -11.25f}},
                            {3, {4, -20.59f}},
                            {7, {0, -2.54f}},
                            {1, {4, -6.7f}},
                            {7, {0, -2.54f}},
                            {24, {3.8f, 7.62f}},
                            {11, {0, -1.36f}},
                            {11, {0, -1.36f}},
                            {1},
                            {2},
                            {0}};
  // The gun's own field is the loop counter, so each pass has already chosen its next pattern.
  for (gun->valueStypeGun = 0; gun->valueStypeGun < std::ssize(volleys); ++gun->valueStypeGun) {
    SCOPED_TRACE(gun->valueStypeGun);
    const Volley& volley = volleys[gun->valueStypeGun];
    gun->Shoot();
    Play(6);
    EXPECT_EQ(FindAllOfType<EnemyProjectile>().size(), volley.bullets);
    Vec2 mean(0);
    // Dividing inside the loop avoids a division by zero for patterns that fire nothing.
    // Projectiles of other types count as bullets above but add nothing to the mean.
    for (const auto shot : FindAllOfType<BulletEnemy>()) mean += Vec2(shot->targetPosition) / float(volley.bullets);
    EXPECT_LT(glm::distance(mean, volley.mean_target), 0.01f);
    ClearShots();
  }
}

TEST_F(BossTest, TheDelaySkillCountsTwiceBetweenGunGroups) {
  // Set before the boss arrives, so that its guns start with the longer delay.
  gameSkills::Instance->actualBossShotDelay = 1.5f;
  Summon("boss_1");
  ASSERT_TRUE(PlayUntil([] { return BulletBossControl::instance && BulletBossControl::instance->spawnedAll; }, 15));
  const float start = Time::now();
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Find("Attack1")); }, 10));
  // 1.3 times 1.5 twice is 2.925 seconds; applied once, the skill would give only 1.95.
  EXPECT_NEAR(Time::now() - start, 1.3f * 1.5f * 1.5f, 0.1f);
}

TEST_F(BossTest, TheFinishingMoveComesOnce) {
  Summon("boss_8");
  int finishers = 0;
  bool shown = false;
  // Always returns false, so the full 100 seconds are played. A finisher is counted only when it
  // appears: absent, present, present adds 0, 1, 0.
  PlayUntil([&] { return finishers += !std::exchange(shown, static_cast<bool>(Find("Finisher"))) && shown, false; },
            100);
  EXPECT_EQ(finishers, 1);
}

TEST_F(BossTest, PatternShotsTakeTheirRowsSoundsAndTheSpeedSkill) {
  FXSound::EnsureExists();
  gameSkills::Instance->actualBossBulletSpeed = 0.5f;
  // Inactive children are included because attacks whose turn hasn't come are switched off.
  const auto shots = Summon("boss_4")->object().GetComponentsInChildren<PatternShot>(Include::Inactive);
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<PatternBullet>()); }, 10));
  const SceneObject& bullet = FindOfType<PatternBullet>()->object();
  const Vec3 start = bullet.position();
  Play(1);
  // The skill of 0.5 halves the flight, so in one second the bullet covers half its listed speed.
  EXPECT_NEAR(glm::distance(bullet.position(), start), shots[0]->bulletSpeed / 2, 0.05f);

  // The row names two sounds; the third shot keeps its bullet's.
  EXPECT_EQ(shots.at(0)->bulletSoundSample, "Void");
  EXPECT_EQ(shots.at(2)->shotId, 3);
  EXPECT_EQ(shots.at(2)->bulletSoundSample, "SimaBullet");
}

TEST_F(BossTest, EveryBombOfAPoolBurstsOnTimeAndAtTheSkillsSpeed) {
  gameSkills::Instance->actualBossBulletSpeed = 0.5f;
  SummonDesign("attacks: [{time: 5, shots: [{kind: Linear, shot: bomb, set: {bulletNum: 1, bulletSpeed: 1}}]}]");
  // The second round uses the pool after its first bomb has burst, which shows whether old state,
  // such as a spent timer, is carried over.
  for (int bomb = 0; bomb < 2; ++bomb) {
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<PatternBullet>()); }, 6));
    Play(1);
    EXPECT_EQ(FindAllOfType<PatternBullet>().size(), 1);
    Play(0.5f);
    // Still whole after 1 second, the bomb has become ten splinters by 1.5.
    ASSERT_EQ(FindAllOfType<PatternBullet>().size(), 10);
    const SceneObject& splinter = FindOfType<PatternBullet>()->object();
    const Vec3 start = splinter.position();
    Play(1);
    // The skill slows the splinters as well: 1.7 becomes 0.85 units in one second.
    EXPECT_NEAR(glm::distance(splinter.position(), start), 1.7f / 2, 0.05f);
    ClearShots();
  }
}

TEST_F(BossTest, AFrozenOrReflectedShotLeavesItsPattern) {
  SummonDesign("attacks: [{time: 50, shots: [{kind: Nway, shot: orb, set: {bulletNum: 2, bulletSpeed: 1}}]}]");
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindOfType<PatternBullet>()); }, 6));
  Play(2);
  const auto shots = FindAllOfType<BulletEnemy>();
  const Ref<SceneObject> frozen = shots.at(0)->object(), reflected = shots.at(1)->object();
  const Vec3 held_at = frozen->position(), turned_at = reflected->position();
  shots[0]->Freeze(1, nullptr);
  shots[1]->Reflect(1, {0, 1, 0}, Layer::Named("playerBullet"));
  Play(0.15f);
  EXPECT_EQ(frozen->position(), held_at);
  // At its own speed of 1 the shot would cover only 0.15 in this time, and not upwards, so the
  // reflection must have taken over its flight.
  EXPECT_GT(reflected->position().y, turned_at.y + 0.3f);
  Play(1);
  // Neither shot may fall back to the pattern: the frozen one is gone after its second, and no
  // pattern bullet is left.
  EXPECT_FALSE(frozen || FindOfType<PatternBullet>());
}

TEST_F(BossTest, TheBarFollowsTheHealthAndChangesColour) {
  for (const char* wave : {"boss_1", "boss_3", "boss_5_return"}) {
    const Ref<MoveEnemy> boss = Summon(wave);
    // Some bosses carry the bar themselves, while for others it is a separate object in the scene.
    const Ref<BossBar> bar = boss->GetComponent<BossBar>() ? boss->GetComponent<BossBar>() : FindOfType<BossBar>();
    const float full = boss->Heath;
    // At half health the bar keeps the green it started with, at 0.3 it has changed, and at 0.1 no
    // green is left.
    for (const auto& [share, green] : {std::pair(0.5f, bar->HpBar->color.g), {0.3f, 0.6894004f}, {0.1f, 0.f}}) {
      boss->Heath = full * share;
      Frames(4);
      EXPECT_FLOAT_EQ(bar->HpSlider->value() / bar->HpSlider->max_value, share) << wave;
      EXPECT_FLOAT_EQ(bar->HpBar->color.g, green) << wave;
    }
    // The bodies are removed without being killed, so the bar has to notice their absence by
    // itself.
    for (const Ref<SceneObject> body : FindAllWithTag("boss")) DestroyImmediate(body);
    Play(0.1f);
    EXPECT_FALSE(FindWithTag("heathboss")) << wave;
  }
}

}  // namespace
}  // namespace voidlark
