#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class BulletBehavior;
class MoveEnemy;
class StageBomb;

/// The turrets' strength at one stage.
struct StageLevels {
  static void Describe(Type<StageLevels>& type);

  /// Seconds between two volleys.
  float fireRate = 0;
  float damage = 0;
  float bombRadius = 0;
};

/// The Eagle's two turrets. While its stage runs each follows an enemy picked at random, fires a harmless tracer at it
/// and drops a bomb on it.
class Ship3AimTurretSystem : public Component {
 public:
  static void Describe(Type<Ship3AimTurretSystem>& type);

  Ref<SceneObject> leftTurretTower, rightTurretTower;
  Ref<SceneObject> leftShotSource, rightShotSource;
  Ref<BulletBehavior> bulletPrefab;
  Ref<StageBomb> bombPrefab;
  float bombDelayexplosion = 0.2f;
  std::vector<StageLevels> stageLevels;

  void Enter();
  void Exit();

 private:
  void Start() override;
  void Update() override;

  Routine FindTarget();
  void TurretTurn(Ref<SceneObject> tower, Ref<MoveEnemy> target) const;
  void Shoot(Ref<SceneObject> source, Ref<MoveEnemy> target, const StageLevels& level) const;

  /// The stored stage, read once; -1 for none.
  int stageLevelIndex = -1;
  bool stageMode = false;
  float reloadTimeLeft = 0;
  Ref<MoveEnemy> targetL, targetR;
  RoutineHandle findTargetRoutine;
};

}  // namespace voidlark
