#include "play/waves/level_difficulty_data.h"

#include "enemies/formation/chicken_control.h"
#include "foundation/game_state.h"
#include "modes/boss_selector.h"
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
    if (waves.empty()) waves.emplace_back();
    waves[0] = Instantiate(bossSelector::instance->actualBossWave, {.parent = object()});
  }
  if (helperOn) SetHelperOn();
}

void LevelDifficultyData::ActivateWave(int waveIndex) {
  for (int index = 0; index < std::ssize(waves); ++index) {
    if (!waves[index]) continue;
    SceneObject& wave = waves[index]->object();
    wave.SetActive(index == waveIndex);
    if (index == waveIndex) LastActiveWave = wave.name();
  }
}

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
  for (size_t index = 0; index < loadWaves.size(); ++index) {
    Instantiate(loadWaves[index], {.parent = object(), .local_position = Vec3(0)});
    co_await Seconds(1);
  }
}

void wavePrefabsData::Describe(Type<wavePrefabsData>& type) { type.Field("loadWaves", &wavePrefabsData::loadWaves); }

void loadPrefab::Describe(Type<loadPrefab>& type) { type.Field("wavePrefab", &loadPrefab::wavePrefab).Required(); }

void loadPrefab::Awake() { Instantiate(wavePrefab, {.parent = object(), .local_position = Vec3(0)})->SetActive(true); }

}  // namespace voidlark
