/*
 * Holds the waves of a level, shows one at a time and has the pool copy ahead what they will need.
 * Start publishes the instance, puts the chosen boss wave in place for a boss game and only then
 * turns support on, so that the inserted wave gets it too. PrepareCopies searches the waves for
 * templates, adds up the copies of each and passes the totals to the pool. Two small components at
 * the end carry wave templates or show a copy of one.
 */
#include "play/waves/level_difficulty_data.h"

#include "enemies/bosses/health_bar.h"
#include "enemies/formation/chicken_control.h"
#include "enemies/hazards/extra_nehezites_manager.h"
#include "foundation/game_state.h"
#include "modes/boss_selector.h"
#include "platform/patterns/pattern_shot.h"
#include "platform/patterns/pattern_shot_controller.h"
#include "platform/scene/pool.h"
#include "play/waves/spawn_chicken.h"

namespace voidlark {

void LevelDifficultyData::Describe(Type<LevelDifficultyData>& type) {
  type.Field("waves", &LevelDifficultyData::waves);
  type.Field("loadWaves", &LevelDifficultyData::loadWaves);
  type.Field("helperOn", &LevelDifficultyData::helperOn);
}

void LevelDifficultyData::Start() {
  instance = this;
  if (!TrackingSceneController::THIS) return;
  if (GameStateIs(GameState::BossGame) && bossSelector::instance && bossSelector::instance->actualBossWave) {
    // The chosen boss takes slot 0, which is made first if the list is empty; later slots stay as
    // they are.
    if (waves.empty()) waves.emplace_back();
    waves[0] = Instantiate(bossSelector::instance->actualBossWave, {.parent = object()});
  }
  if (helperOn) SetHelperOn();
}

namespace {

/// Templates and how many copies each, in the order in which they came up.
class Tally {
 public:
  // A new template starts at 0 and takes the count, a known one adds to it, and an empty one is
  // skipped. The linear search keeps the order of first sight.
  void Add(const Ref<SceneObject>& original, int count) {
    if (!original) return;
    const auto found = std::ranges::find(counts_, original, &std::pair<Ref<SceneObject>, int>::first);
    (found == counts_.end() ? counts_.emplace_back(original, 0) : *found).second += count;
  }
  const std::vector<std::pair<Ref<SceneObject>, int>>& counts() const { return counts_; }

 private:
  std::vector<std::pair<Ref<SceneObject>, int>> counts_;
};

}  // namespace

void LevelDifficultyData::PrepareCopies() const {
  // Passes without end are ever further apart from the first.
  constexpr int kMostPasses = 3;
  Tally bosses, hazards, bullets;
  std::vector<Ref<SceneObject>> kinds;
  for (const Ref<ChickenControl>& wave : waves) {
    if (!wave) continue;
    // Any of its kinds may come up at every draw.
    for (const Ref<ExtraNehezitesManager> scheduler :
         wave->object().GetComponentsInChildren<ExtraNehezitesManager>(Include::Inactive)) {
      std::vector<Ref<SceneObject>> drawn;
      for (const EventPrefab& entry : scheduler->dropItems) {
        // Within one scheduler a hazard counts once, however often it is listed. Two schedulers
        // with the same hazard and a maxItem of 10 ask for 20 copies.
        if (std::ranges::find(drawn, entry.prefab) == drawn.end()) drawn.push_back(entry.prefab);
      }
      for (const Ref<SceneObject>& hazard : drawn) hazards.Add(hazard, scheduler->maxItem);
    }
    for (const Ref<SpawnChicken> spawner : wave->object().GetComponentsInChildren<SpawnChicken>(Include::Inactive)) {
      for (const Ref<SceneObject>& enemy : spawner->waves.enemyPrefab) {
        // Bosses are counted per entry, so twins get two copies, while kinds lists each enemy once
        // for the bullet count below.
        if (spawner->isBoss) bosses.Add(enemy, 1);
        if (enemy && std::ranges::find(kinds, enemy) == kinds.end()) kinds.push_back(enemy);
      }
    }
  }
  Tally bars;
  for (const auto& [boss, count] : bosses.counts()) {
    // Twins share one.
    if (const Ref<BossBarMaker> maker = boss->GetComponent<BossBarMaker>()) bars.Add(maker->bar, 1);
  }
  for (const Tally* copies : {&bosses, &bars, &hazards}) {
    for (const auto& [original, count] : copies->counts()) Pool::Prepare(original, count);
  }
  for (const Ref<SceneObject>& enemy : kinds) {
    for (const Ref<PatternShot> shot : enemy->GetComponentsInChildren<PatternShot>(Include::Inactive)) {
      const Ref<PatternShotController> controller = shot->object().GetComponentInParent<PatternShotController>();
      const int passes = controller ? controller->passes : 1;
      // With 12 bullets, two passes ask for 24 copies and five are capped at 36. Zero or fewer
      // passes means no end and also gives 36; without a controller it is 12.
      bullets.Add(shot->bulletPrefab, shot->bulletNum * (passes > 0 ? std::min(passes, kMostPasses) : kMostPasses));
    }
  }
  // Runs after all kinds are counted, so a bullet that several enemies share is requested once
  // with its full total.
  for (const auto& [bullet, count] : bullets.counts()) Pool::Prepare(bullet, count);
}

// An index that matches no wave hides them all, which is how DeactivateWaves uses -1;
// LastActiveWave then keeps its old name.
void LevelDifficultyData::ActivateWave(int waveIndex) {
  for (int index = 0; index < std::ssize(waves); ++index) {
    if (!waves[index]) continue;
    SceneObject& wave = waves[index]->object();
    wave.SetActive(index == waveIndex);
    if (index == waveIndex) LastActiveWave = wave.name();
  }
}

// Only sets a flag, which SpawnChicken::OnEnable reads, so it must run before a wave is shown to
// affect that showing.
void LevelDifficultyData::SetHelperOn() {
  for (const Ref<ChickenControl> wave : waves) {
    if (!wave) continue;
    // The wave itself is still hidden; only spawners that are switched off within it are passed over.
    for (const Ref<SpawnChicken> spawner : wave->object().GetComponentsInChildren<SpawnChicken>(Include::Inactive)) {
      if (spawner->object().active_self()) spawner->gotHelper = true;
    }
  }
}

Routine LevelDifficultyData::loadPrefabs() {
  // The index and size are read afresh after each wait, so a list that changes meanwhile leaves no
  // stale iterator.
  for (size_t index = 0; index < loadWaves.size(); ++index) {
    Instantiate(loadWaves[index], {.parent = object(), .local_position = Vec3(0)});
    co_await Seconds(1);
  }
}

void wavePrefabsData::Describe(Type<wavePrefabsData>& type) { type.Field("loadWaves", &wavePrefabsData::loadWaves); }

void loadPrefab::Describe(Type<loadPrefab>& type) { type.Field("wavePrefab", &loadPrefab::wavePrefab).Required(); }

// Switched on explicitly, so the copy shows even if its template is stored inactive.
void loadPrefab::Awake() { Instantiate(wavePrefab, {.parent = object(), .local_position = Vec3(0)})->SetActive(true); }

}  // namespace voidlark
