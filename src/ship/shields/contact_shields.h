// The shields that deal with a shot where it touches them.
#pragma once

#include "platform/render/picture.h"
#include "ship/shields/shield.h"

namespace voidlark {

class AbsorbingShield : public Shield {
 public:
  static void Describe(Type<AbsorbingShield>& type);

  Ref<SceneObject> BulletExplosion;

 private:
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override { Absorb(bullet, BulletExplosion); }
};

/// A bubble. It is the only shield that also keeps enemies and beams off the ship.
class Shield1 : public AbsorbingShield {
 public:
  static void Describe(Type<Shield1>& type) { type.Extends<AbsorbingShield>(); }

 private:
  void AfterEnabled() override;
  void AfterDisabled() override;
};

/// A wall in front, which grows with each level.
class Shield7 : public AbsorbingShield {
 public:
  static void Describe(Type<Shield7>& type);

  float defaultWidth = 0.6f, powerWidthIncrease = 0.1f;
  Ref<SceneObject> scaledObject;

 private:
  void SetUpgrade(int step) override;
};

/// Flails that unfold, whirl round the ship and fold again.
class Shield8 : public AbsorbingShield {
 public:
  static void Describe(Type<Shield8>& type);

  /// From the ship to where an arm begins.
  float armOffset = 0.5f;
  float defaultArmLength = 1, powerArmLengthIncrease = 0.1f;
  /// Degrees a second.
  float defaultSpinSpeed = 90, powerSpinSpeedIncrease = 10;
  float defaultSpinTime = 1, powerSpinTimeIncrease = 0.1f;
  Ref<SceneObject> pivot, graphicBackground;
  /// The colliders, one unit long, and the heads: up, right, down and left, each turned to point outward.
  std::vector<Ref<SceneObject>> arms, graphicArms;
  /// A chain runs inward from each head.
  Ref<SceneObject> linkPrefab;
  Vec3 firstLinkPosition{};
  Vec2 linkSize{1, 1};
  float linkDistance = 0;

 private:
  void SetUpgrade(int step) override;
  void AfterUpdate() override;
  void AfterDisabled() override { spinRoutine.Stop(); }
  void Rescale(float length);
  Routine SpinRoutine();
  void Unfold(float share);

  float spinSpeed = 0, spinTime = 0, spinStartTimeLeft = 0;
  std::vector<Ref<SceneObject>> links;
  RoutineHandle spinRoutine;
};

/// Zaps, on a beat, every shot that is within its range.
class Shield9 : public Shield {
 public:
  static void Describe(Type<Shield9>& type);

  float defaultRadius = 1.2f, powerRadiusIncrease = 0.2f;
  float powerFireRateDecrease = 0.1f;
  /// Seconds that a zap shows.
  float burnTime = 0.2f;
  /// The range, one unit in radius at scale 1.
  Ref<SceneObject> scaledObject;
  Ref<SceneObject> beamPrefab, BulletExplosion, bulletSound;

 private:
  void SetUpgrade(int step) override;
  void AfterUpdate() override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;
  void OnEnemyBulletExit(EnemyProjectile& bullet) override;
  void Shoot();

  float fireRate = 0, reloadTimeLeft = 0;
  /// A shot that returns to the pool exits too, so none here has been reused elsewhere.
  std::vector<Ref<EnemyProjectile>> projectilesInRange;
};

/// A plate that sends shots back as the player's.
class Shield10 : public Shield {
 public:
  static void Describe(Type<Shield10>& type);

  float defaultWidth = 0.6f, powerWidthIncrease = 0.1f;
  /// Factors on the shot's speed.
  float defaultReflectSpeed = 1, powerReflectSpeedIncrease = 0.1f;
  Ref<SceneObject> scaledObject, hitEffect;
  Layer convertLayer;
  /// What a reflected shot looks like, so that it is not dodged.
  Picture convertImage;

 private:
  void SetUpgrade(int step) override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;

  float reflectSpeedMultiplier = 1;
};

}  // namespace voidlark
