#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// An enemy's laser: two seconds of a harmless telegraph, then the live beam. Both hang from the enemy, and are drawn
/// pointing down. See wave_clock.h for `isGlobalTimer`.
class enemyLaser : public Component {
 public:
  static void Describe(Type<enemyLaser>& type);

  Ref<SceneObject> laserBullet, fakeLaserBullet;
  /// Aims at where the ship was when the telegraph began, instead of straight down.
  bool isTargetPlayer = false;
  bool isGlobalTimer = false;
  /// Seconds: to the first telegraph, between two cycles, and of the live beam.
  float laserStartTime = 0.5f, laserRepeat = 10, laserActiveTimer = 1;
  int laserDamage = 0;

 private:
  void Start() override;
  void Update() override;

  void AwaitWave();
  void startFakeLaser();
  void startlaser();
  void declaser();
  void destroylaser();
  Ref<SceneObject> Attach(Ref<SceneObject> beam);
  void AimBeams();

  Ref<SceneObject> cloneBullet, cloneBullet_fake;
  Vec3 playerPos{};
  int cnt = 1;
  /// In real time: when the next telegraph is due, when the beam ends, and when it began.
  float timerEvent = 0, destroyTimerEvent = 0, ellapsedTime = 0;
};

}  // namespace voidlark
