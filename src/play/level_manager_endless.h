// The wave manager of the endless mode: a run of so many waves, drawn from a new tier after every eighth, which is a
// boss. The enemies grow from wave to wave, and the ship has three lives.
#pragma once

#include <vector>

#include "play/level_manager_base.h"
#include "play/pickups/power_up_offer.h"

namespace voidlark {

class GameManagerBehavior;

/// An entry is both a level of the endless map and, by its two lists, the tier of that index.
struct Waves {
  static void Describe(Type<Waves>& type);

  std::string name;
  /// A run uses up seven of the first and one of the second.
  std::vector<Ref<SceneObject>> enemyPrefabs, bossPrefabsPrefabs;
  int waveCount = 0;
  /// The growth with each wave, and where it ends.
  float SpeedMultiply = 1, Max_SpeedMultiply = 10;
  float HealtMultiply = 1, Max_HealtMultiply = 10;
};

class LevelManager_Endless : public LevelManagerBase {
 public:
  static void Describe(Type<LevelManager_Endless>& type);

  static inline Ref<LevelManager_Endless> instance;

  bool GlobalShieldSystem = false, GlobalStageSystem = false;
  std::vector<Waves> Levels;
  std::vector<Ref<SceneObject>> lifesUI;
  bool generate_3_powerUp = false;
  PowerUpOffer offer;

  /// The factors reached so far.
  float surv_SpeedMultiply = 1, surv_HealtMultiply = 1;

  int CurrentWaveIndex() const override;
  bool IsGlobalShieldSystem() const override { return GlobalShieldSystem; }
  bool IsGlobalStageSystem() const override { return GlobalStageSystem; }
  bool IsBossMode() const override { return false; }
  bool IsSurvival() const override { return false; }
  bool IsQuickBattle() const override { return false; }
  bool IsMultiplayer() const override { return false; }
  int WaveCount() const override { return waveCount; }
  bool SpawnFinished() const override { return spawnedAll; }
  void OnSpawnFinished() override { spawnedAll = true; }
  void OnSubSpawnFinished() override { spawnedAll = true; }

  void setLivesUI(int lives);
  void powerUpGeneralas();

 private:
  void InternalOnEnable() override { instance = this; }
  void InternalStart() override;
  void Update() override;

  Routine Run(const Waves& level);
  void ShowNextWave();

  Ref<GameManagerBehavior> gameManager;
  /// Waves finished.
  int waveCount = 0;
  bool spawnedAll = false;
};

}  // namespace voidlark
