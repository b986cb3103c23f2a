#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class ChickenControl;

/// The waves of a level in one difficulty, of which one is shown at a time.
class LevelDifficultyData : public Component {
 public:
  static void Describe(Type<LevelDifficultyData>& type);

  static inline Ref<LevelDifficultyData> instance;
  /// The name of the wave shown last, in whichever scene.
  static inline std::string LastActiveWave;

  std::vector<Ref<ChickenControl>> waves;
  /// Templates for `loadPrefabs`.
  std::vector<Ref<ChickenControl>> loadWaves;
  /// Support mode: spawners that have a support wave show it, and hold back their own enemies a while.
  bool helperOn = false;

  const std::vector<Ref<ChickenControl>>& Waves() const { return waves; }
  void Initialize(std::vector<Ref<ChickenControl>> new_waves) { waves = std::move(new_waves); }
  /// Copies ahead, while the level loads, what would stall a frame in play: each boss, its bar and each hazard, which
  /// are big, and the bullets of one attack of each kind of enemy that fires patterns, which leave all at once.
  void PrepareCopies() const;
  /// Shows that wave and hides the others.
  void ActivateWave(int waveIndex);
  void DeactivateWaves() { ActivateWave(-1); }
  void SetHelperOn();
  /// Copies `loadWaves` below this object, one a second.
  Routine loadPrefabs();

 private:
  void Start() override;
};

/// Carries a list of wave templates.
class wavePrefabsData : public Component {
 public:
  static void Describe(Type<wavePrefabsData>& type);

  std::vector<Ref<ChickenControl>> loadWaves;
};

/// Shows a copy of a wave template below its own object.
class loadPrefab : public Component {
 public:
  static void Describe(Type<loadPrefab>& type);

  Ref<SceneObject> wavePrefab;

 private:
  void Awake() override;
};

}  // namespace voidlark
