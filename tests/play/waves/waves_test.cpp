/*
 * Tests waves at two depths. The format tests plan a wave from YAML and inspect the resulting
 * files and paths, or the error message, without playing anything. The others build the wave in an
 * arena, switch it on and let time run, watching the shared list MoveEnemy::AllEnemies for
 * arrivals, positions and departures. Because that list outlives a single wave, a test that plays
 * several in turn either destroys the enemies in between or counts the earlier ones in.
 */
#include "enemies/formation/chicken_control.h"
#include "enemies/hazards/extra_nehezites_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "play/waves/level_difficulty_data.h"
#include "play/waves/spawn_chicken.h"
#include "play/waves/wave_plan.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using WaveFormatTest = EngineTest;
using WavesTest = ArenaTest;
using LongWavesTest = ArenaTest;

// The text may be a whole wave or just a name: a plain word parses to a scalar, and PlanWave looks
// it up among the named waves.
WavePlan Plan(const std::string& yaml, WaveDifficulty difficulty = WaveDifficulty::normal) {
  return PlanWave(Value::Parse(yaml, "test"), difficulty);
}

TEST_F(WaveFormatTest, SidesMirrorThePathAndDifficultiesBuildOnEachOther) {
  const std::string wave = R"({
    formation: ["a a"], squads: {a: {enemy: needler, path: [[-1, 6]]}},
    hard: {squads: {a: {side: cross}, extra: {enemy: needler, path: dip, count: 9}}},
    insane: {squads: {extra: false}}})";
  const auto entry_and_place = [](const PlannedFile& file) {
    // The first point's x is where the enemy enters, and the last point's x is its place in the
    // formation.
    return std::pair(file.paths.at(0).front().position.x, file.paths.at(0).back().position.x);
  };
  // The path is written once, entering at x -1. The second file belongs to the right-hand place at
  // 0.34, so its path is mirrored and enters at 1.
  EXPECT_EQ(entry_and_place(Plan(wave).files.at(1)), std::pair(1.f, 0.34f));
  // Files 0 and 1 are the pair from normal; file 2 is the squad that hard adds, nine enemies in
  // one file.
  EXPECT_EQ(Plan(wave, WaveDifficulty::hard).files.at(2).paths.size(), 9);

  const WavePlan insane = Plan(wave, WaveDifficulty::insane);
  ASSERT_EQ(insane.files.size(), 2);
  // Insane removes the extra squad but keeps hard's `side: cross`, so the enemy now enters at -1
  // and crosses over to the place at 0.34.
  EXPECT_EQ(entry_and_place(insane.files[0]), std::pair(-1.f, 0.34f));
}

TEST_F(WaveFormatTest, MistakesAreExplained) {
  const std::pair<std::string, std::string> cases[] = {
      {"no_such_wave", "there is no wave 'no_such_wave'"},
      {"{formation: [a b], squads: {a: {enemy: needler, path: drop}}}", "no squad fills the places marked 'b'"},
      {"{formation: [a], squads: {b: {enemy: needler, path: drop}}}", "squad 'b' needs either"},
      {"{formation: [a], squads: {a: {enemy: needler, path: nowhere}}}", "there is no 'nowhere' in waves/paths"},
      {"{formation: [a], squads: {a: {enemy: needler, path: drop, sped: 2}}}", "unknown key 'sped'"},
      {"{formation: [a a a a a a a a], squads: {a: {enemy: needler, path: drop}}}", "too wide"},
      {"{squads: {s: {enemy: needler, path: dip, count: 0}}}", "at least one enemy"},
  };
  for (const auto& [yaml, message] : cases) {
    const std::string& text = yaml;  // clang-tidy's clang 14 cannot capture a structured binding in a lambda
    EXPECT_THAT([&text] { Plan(text); }, ThrowsMessage<ContentError>(HasSubstr(message))) << yaml;
  }
}

TEST_F(LongWavesTest, EveryWaveArrivesWholeAndLeavesNobodyOutOfReach) {
  MoveShip({0, -4.6f});
  // With its collider off, the ship cannot be touched by enemies that pass it, so the count of
  // arrivals does not depend on it.
  ship().GetComponent<Collider>()->SetEnabled(false);
  for (const std::string& name : WaveNames()) {
    if (Plan(name, WaveDifficulty::normal).design.Has("boss")) continue;  // Bosses never settle.
    for (const auto difficulty : {WaveDifficulty::normal, WaveDifficulty::hard, WaveDifficulty::insane}) {
      SCOPED_TRACE(fmt::format("{} on {}", name, EnumName(difficulty)));
      size_t staying = 0;
      // Counts who should remain: nobody from a file whose path ends in a warp, one for a boss
      // however many paths it has, otherwise one enemy per path. Files of 4 and 5 paths, the
      // second with a warp, make 4.
      for (const PlannedFile& file : Plan(name, difficulty).files)
        staying += file.paths[0].back().warp ? 0 : file.boss ? 1 : file.paths.size();

      house().GetComponent<Animator>()->Rebind();
      const Ref<SceneObject> wave = MakeWave(name, EnumName(difficulty));
      // The control and the hazards are turned off before the wave is activated, leaving the
      // spawning to be watched by itself. The search has to include inactive objects for the same
      // reason.
      wave->GetComponent<ChickenControl>()->SetEnabled(false);
      for (const auto hazard : wave->GetComponentsInChildren<ExtraNehezitesManager>(Include::Inactive))
        hazard->SetEnabled(false);
      wave->SetActive(true);
      const auto spawners = wave->GetComponentsInChildren<SpawnChicken>();
      EXPECT_EQ(std::ranges::count_if(spawners, [](auto s) { return s->lastSpawnChicken; }), 1);
      const auto settled = [&] {
        size_t arrived = 0;
        for (const Ref<MoveEnemy> enemy : MoveEnemy::AllEnemies) {
          // Hunters and rams would not stay.
          enemy->standby |= !enemy->beginMove && Rect{{-2.6f, -2}, {2.6f, 4.2f}}.Contains(enemy->Position());
          arrived += enemy->loop || enemy->standby;
        }
        // Both counts must match: those who stay have arrived, and those who were passing through
        // are gone.
        return arrived == staying && MoveEnemy::AllEnemies.size() == staying;
      };
      // A wave from which nobody stays would count as settled before its first enemy had appeared,
      // so some time has to pass first.
      Play(1);
      EXPECT_TRUE(PlayUntil(settled, 40));

      // Walks over a copy, because destroying enemies changes the list itself.
      for (const Ref<MoveEnemy> enemy : std::vector(MoveEnemy::AllEnemies)) DestroyImmediate(enemy->object());
      DestroyImmediate(wave);
    }
  }
}

TEST_F(WavesTest, ALongFileKeepsItsRhythmAndReportsItsEndOnce) {
  MakeWave("{squads: {s: {enemy: needler, path: orbit, loop: true, count: 16, at: 1, every: 0.25}}}")->SetActive(true);
  const float start = Time::now();
  for (size_t n = 0; n < 16; ++n) {
    EXPECT_FALSE(LevelManager::instance->SpawnFinished());
    ASSERT_TRUE(PlayUntil([&] { return MoveEnemy::AllEnemies.size() > n; }, 2));
    // Enemy n is due at 1 + 0.25n seconds, the last at 4.75. The tolerance applies to the time
    // since the start, so small delays must not add up from one enemy to the next.
    EXPECT_NEAR(Time::now() - start, 1 + 0.25f * n, 0.08f) << n;
  }
  EXPECT_TRUE(LevelManager::instance->SpawnFinished());
}

TEST_F(WavesTest, EveryCircuitLapsOnTheScreenByItsFirstPoint) {
  for (const char* path : {"orbit", "eight", "wheel", "halo", "racetrack", "triangle", "pendulum", "coil"}) {
    SCOPED_TRACE(path);
    MakeWave(
        fmt::format("{{fire: false, squads: {{s: {{enemy: needler, path: {}, loop: true, count: 1, at: 0}}}}}}", path))
        ->SetActive(true);
    ASSERT_TRUE(PlayUntil([] { return !MoveEnemy::AllEnemies.empty(); }, 2));
    const Ref<MoveEnemy> enemy = MoveEnemy::AllEnemies[0];
    const Ref<SceneObject> first = enemy->waypoints.at(0), second = enemy->waypoints.at(1);
    // The view, less nothing: a lap may touch its edge, where the stream comes in.
    const Rect view{{-2.82f, -0.5f}, {2.82f, 4.6f}};
    int laps = 0;
    // A lap is counted on coming within 0.25 of the second waypoint, not for each frame spent
    // there, so the previous frame's answer has to be kept.
    bool was_near_second = false;
    float nearest_first = 10;
    // The 900 steps of a thirtieth make 30 seconds, in which at least three laps are expected.
    for (int frame = 0; frame < 900; ++frame) {
      Play(1 / 30.f);
      const Vec3 at = enemy->Position();
      ASSERT_TRUE(view.Contains(at)) << "after " << laps << " laps at " << at.x << ", " << at.y;
      // A lap comes back by the first point, and on to the second along the curve.
      if (laps > 0) nearest_first = std::min(nearest_first, glm::distance(at, first->position()));
      const bool near_second = glm::distance(at, second->position()) < 0.25f;
      laps += !std::exchange(was_near_second, near_second) && near_second;
    }
    EXPECT_GE(laps, 3);
    EXPECT_LT(nearest_first, 0.6f);
    // The next path's enemy is read from index 0, so this one must be out of the list by then.
    DestroyImmediate(enemy->object());
  }
}

TEST_F(WavesTest, SupportReachesAHiddenWaveAndAWaveShownAgainStartsOver) {
  AddTemplate("ally", "name: Ally");
  LevelDifficultyData& list = *LevelManager::instance->normalDifficultyData;
  list.Initialize({MakeWave("{like: drill, support: ally}")->GetComponent<ChickenControl>()});
  // Support is switched on while the wave is still hidden, and has to reach it all the same.
  list.SetHelperOn();
  // The five enemies of the first showing are left alive, so the second begins with 5 and ends
  // with 10. In both, the ally is there after 5.4 seconds and the wave's own five have come by
  // 6.6.
  for (const size_t enemies : {5, 10}) {
    list.ActivateWave(0);
    Play(5.4f);
    EXPECT_TRUE(Find("Ally(Clone)"));
    EXPECT_EQ(MoveEnemy::AllEnemies.size(), enemies - 5);
    Play(1.2f);
    EXPECT_EQ(MoveEnemy::AllEnemies.size(), enemies);
    // There is no second wave in the list. Asking for it leaves the name of the last active wave
    // as it was, and the next round can then show the first wave again.
    list.ActivateWave(1);
    EXPECT_EQ(LevelDifficultyData::LastActiveWave, "Wave(Clone)");
  }
}

TEST_F(WavesTest, ABossStartsAtItsEntryWithItsProgrammesSpeed) {
  MakeWave(R"({squads: {boss: {enemy: scarab, programme: [[[1, 6], [0, 3]], dip], at: 0,
                               spawner: {bossExtension: {moveList: {BossData: [{moveSpeed: 2}]}}}}}})")
      ->SetActive(true);
  // Stops at the first frame that has an enemy, so that the position below is still the entry
  // point.
  ASSERT_TRUE(PlayUntil([] { return !MoveEnemy::AllEnemies.empty(); }, 1));
  const MoveEnemy& boss = *MoveEnemy::AllEnemies[0];
  EXPECT_TRUE(boss.isBoss);
  EXPECT_EQ(boss.Position(), Vec3(1, 6, 0));
  EXPECT_EQ(boss.speed, 2);
  // The spawner's settings list one move, yet the second is there with the waypoints of `dip`: the
  // given fields are laid over the programme's moves and do not replace the list.
  EXPECT_EQ(boss.bossExtension.moveList.BossData.at(1).waypoints.size(), 5);
}

}  // namespace
}  // namespace voidlark
