// Bombs: what drops them, their proximity fuse, and what they do to the ship.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class BulletEnemy;

/// Drops bombs straight down. An enemy may carry one, or have one planted on it by its formation's fire.
/// See wave_clock.h for `isGlobalTimer`.
class enemyBomb : public Component {
 public:
  static void Describe(Type<enemyBomb>& type);

  Ref<SceneObject> bombBullet;
  float bulletSpeed = 2;
  /// On the wave clock, the first drop is a double one.
  bool isGlobalTimer = false;
  /// Seconds to the first drop, and between two. Off the wave clock, `bombTimer` is added and a repeat of 0 means
  /// never.
  float bombStartTime = 0.5f, bombRepeat = 10, bombTimer = 1;
  /// Removes its object, `destroyTime` seconds after it began.
  bool isDestroy = false;
  float destroyTime = 1.5f;

 private:
  void Start() override;
  void Update() override;

  void AwaitWave();
  void Expire();
  void startBomb();
  void decBomb();

  int cnt = 0;
  /// In real time: the next drop, and the last.
  float timerEvent = 0, ellapsedTime = 0;
};

/// A zone around a bomb that sets it off when the ship comes in.
class playerDetector : public Component {
 public:
  static void Describe(Type<playerDetector>& type);

  Ref<BulletEnemy> bomb;

  void OnTriggerEnter(Collider& other) override;
};

/// The part of a bomb or its blast that hurts. It is used up by the ship or its shield.
class enemyBombDamage : public Component {
 public:
  static void Describe(Type<enemyBombDamage>& type);

  Ref<SceneObject> EF_PlayerDie;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace voidlark
