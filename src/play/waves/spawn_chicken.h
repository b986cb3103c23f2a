#pragma once

#include <array>
#include <vector>

#include "enemies/bosses/boss_extension.h"
#include "platform/scene/component.h"

namespace voidlark {

class ChickenControl;
class MoveEnemy;

/// The enemies of one spawner in order, each with the number of its path, 1 to 7.
struct Wave {
  static void Describe(Type<Wave>& type);

  std::vector<Ref<SceneObject>> enemyPrefab;
  std::vector<int> numberWave;
};

/// Releases enemies onto paths, one after another, each time its wave is shown.
class SpawnChicken : public Component {
 public:
  static constexpr size_t kPaths = 7;
  using Path = std::vector<Ref<SceneObject>>;

  static void Describe(Type<SpawnChicken>& type);

  /// Set by each wave as it starts; see `MoveEnemy::animationDelay`.
  static inline float animationDelay = 0.5f;

  Wave waves;
  /// Path number n is `waypoints[n - 1]`.
  std::vector<Path> waypoints;
  /// An enemy on path 1 follows `bossExtension` instead.
  bool isBoss = false;
  BossExtension bossExtension;
  /// Makes the paths the waypoints of the programme's groups, in order.
  bool CopyWaypointsToBoss = false;

  /// Seconds before the first enemy, and between two.
  float timeBeginWaves = 0.5f;
  float timeSpawn = 0;
  /// Its last enemy is the wave's last.
  bool lastSpawnChicken = false;

  /// In support mode, shows `helperWave` and begins `helperOffsetTime` later.
  bool needHelperOffset = false;
  float helperOffsetTime = 5;
  Ref<SceneObject> helperWave;
  bool gotHelper = false;

  // Handed to each enemy.
  float speedChicken = 0;
  float teleportChicken = 0;
  int HeathChicken = 0;
  int curveResolution = 1;
  bool loop = false;
  bool huntAlone = false;
  float huntWaitTime = 2;

  /// Fills in what follows from the authored values, and throws if they do not fit together.
  void OnLoaded() override;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  Routine MakeDue(int entry, float delay);
  void Launch(MoveEnemy& enemy, int path_number);

  Ref<SceneObject> ChickenHouse;
  Ref<ChickenControl> controller;
  /// The entry `i` of `waves` is due.
  bool check_NextWave = false;
  int i = 0;
};

}  // namespace voidlark
