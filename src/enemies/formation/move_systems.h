#pragma once

#include "enemies/move_enemy.h"

namespace voidlark {

/// Sends enemies on one special move: a random one at intervals, one that was just hit, or both.
class MoveSystem : public MoveWarning {
 public:
  static void Describe(Type<MoveSystem>& type);
  virtual ~MoveSystem() = default;

  bool startOnTime = true;
  bool startOnHit = false;
  float initialDelay = 2;
  float timeBetweenStarts = 0.7f;

  /// Starts the first countdown.
  void Initialize() { timeUntilNextStart = initialDelay; }
  void Update();
  void OnTime();
  void OnHit(Ref<MoveEnemy> enemy);

  /// A random enemy that is at rest above the ship, if a few draws find one.
  static Ref<MoveEnemy> FindFreeEnemy();
  static bool IsEnemyHigherThanPlayer(const MoveEnemy& enemy);

 private:
  virtual void Send(MoveEnemy& enemy) const = 0;

  float timeUntilNextStart = 0;
  /// The first countdown has run out.
  bool Ready = false;
};

/// A hop, then a swoop through where the ship was.
class ChaseSystem : public MoveSystem {
 public:
  static void Describe(Type<ChaseSystem>& type);

  float enemyStartSpeed = 5, enemyPeakSpeed = 2, enemyReturnSpeed = 6, enemyAcceleration = 10, peakHeight = 0.15f;
  bool decelerateToPeak = true;

 private:
  void Send(MoveEnemy& enemy) const override;
};

/// A half loop whose lowest point is where the ship was.
class CircleSystem : public MoveSystem {
 public:
  static void Describe(Type<CircleSystem>& type);

  float enemySpeed = 5, circleRadius = 2;

 private:
  void Send(MoveEnemy& enemy) const override;
};

/// A straight flight through where the ship was, and off the screen.
class LaunchSystem : public MoveSystem {
 public:
  static void Describe(Type<LaunchSystem>& type);

  float enemySpeed = 5, enemyStopTime = 2, enemyReturnDelay = 2;

 private:
  void Send(MoveEnemy& enemy) const override;
};

/// A fall straight down off the screen.
class JumpSystem : public MoveSystem {
 public:
  static void Describe(Type<JumpSystem>& type);

  float enemyStartSpeed = 1, enemyReturnSpeed = 5, enemyAcceleration = 5, enemyReturnDelay = 2;

 private:
  void Send(MoveEnemy& enemy) const override;
};

}  // namespace voidlark
