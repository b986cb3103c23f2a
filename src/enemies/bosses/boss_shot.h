#pragma once

#include <span>

#include "platform/scene/component.h"

namespace voidlark {

/// A boss's gun with one of eighteen fixed patterns (docs/bosses.md). It fires a volley every `fireRate` seconds, and
/// tells its sequencer after every `totalBullet` of them.
class BossShot : public Component {
 public:
  static void Describe(Type<BossShot>& type);

  int valueStypeGun = 0;
  float fireRate = 1;
  int totalBullet = 1;
  int countBullet = 0;
  float speedBullet = 3;
  Ref<SceneObject> bulletPrefab;
  /// The homing bullet, its turn in degrees a second, and its life.
  Ref<SceneObject> folowingBulletPrefab;
  float folowingBulletTurn = 1;
  float folowingBulleTimeDie = 5;
  /// Carries the `BulletBossControl`, if the boss has one.
  Ref<SceneObject> bulletBossControl;
  /// The patterns' aim points are counted from here, and moved by the offset.
  Ref<SceneObject> Boss;
  Vec2 bulletPositionOffset{};
  /// A name in `FXSound::BossBulletSFXList`.
  std::string bulletSoundSample;
  bool holdFire = false;

  void Shoot();

 private:
  void OnEnable() override { countBullet = 0; }
  void Start() override;
  void Update() override;

  /// False if there is no such pattern.
  bool FireVolley(Vec2 boss, Vec2 ship);
  /// Fires one bullet at each point in turn, and then ends the cycle.
  Routine Wait(float y);
  Routine Wait2();
  void EndCycle();

  void InstantiateBullet(float x);
  void InstantiateBulletRotate(Vec2 aim) { InstantiateBulletRotateMAX(aim, {}); }
  void InstantiateBulletRotateMAX(Vec2 aim, Vec2 way) { InstantiateBulletRotateMAXSPEED(speedBullet, aim, way); }
  void InstantiateBulletRotateMAXSPEED(float speed, Vec2 aim, Vec2 way);
  void InstantiateBullet_Folowing();
  void Fan(Vec2 aim, std::span<const Vec2> ways, bool mirrored = false);
  void FireAt(Vec2 from_boss, float speed);

  float lastShotTime = 0;
};

}  // namespace voidlark
