#pragma once

#include <array>

#include "enemies/formation/move_systems.h"

namespace voidlark {

/// Commands one wave's formation: its members either dive at the ship in turn, or are sent on special moves.
class ChickenControl : public Component {
 public:
  static void Describe(Type<ChickenControl>& type);

  /// Uses the scene's enemy house rather than a `ChickenHouse` of its own.
  bool isNewGameSystem = true;
  Ref<SceneObject> ChickenHouse;
  /// The parent of divers, so that they do not sway with the rest.
  Ref<SceneObject> ChickenStartHunt;
  bool willSpawnBullet = false;
  float animationDelay = 0.5f;
  /// How many adventure levels must be won before survival draws this as a boss wave.
  int finishedLevel = 0;

  /// Dives in turn, `delayDeltaTime` apart, from `timeBeginHunt` after the last enemy appeared. No special moves then.
  bool checkHunt = false;
  float timeBeginHunt = 2;
  float delayDeltaTime = 0.5f;
  /// The shape of a dive; see `MoveEnemy::moveparabol`.
  float timeHunt = 1.5f;
  float HeSovy = 0.1f;
  float HeSoElapse_time = 2;

  bool useChaseSystem = false, useCircleSystem = false, useLaunchSystem = false, useJumpSystem = false;
  ChaseSystem chaseSystemController;
  CircleSystem circleSystemController;
  LaunchSystem launchSystemController;
  JumpSystem jumpSystemController;

  /// The wave is complete: lines its enemies up for their dives.
  void MakeArrayWithChicken();
  void OnEnemyHit(Ref<MoveEnemy> enemy);

 private:
  static constexpr size_t kHuntSlots = 35;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  /// Each system with whether it is in use, in the order in which they are offered a hit enemy.
  std::array<std::pair<MoveSystem*, bool>, 4> Systems();
  Routine AwaitHunt();
  void StepHunt();

  std::array<Ref<MoveEnemy>, kHuntSlots> chicken;
  /// The slot that dives next.
  size_t chickenCount = 0;
  bool beginHunt = false;
  float timeCount = 0;
  Ref<SceneObject> saved_ChickenHouse;
  Ref<SceneObject> player;
};

}  // namespace voidlark
