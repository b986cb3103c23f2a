// The drones that launch cluster bombs. "Explosion" is about a bomb's fragments; the bomb itself deals the record's
// damage.
#pragma once

#include "ship/drones/drone.h"
#include "ship/projectiles/cluster_bomb.h"

namespace voidlark {

class BombDrone : public ReloadingDrone {
 public:
  static void Describe(Type<BombDrone>& type);

  Ref<ClusterBomb> bulletPrefab;
  Ref<SceneObject> caster;
  float maxBombDistance = 5;
  float BossDamageMultiplier = 1;
  float ExplosionDamage = 0, ExplosionDamageIncreaseByLevel = 0;
  float defaultExplosionRadius = 0.5f, powerExplosionRadiusIncrease = 0.1f;
  float ExplosionBulletSpeed = 0;
  int ExplosionBulletCount = 0;
  /// The width of the fragments' fan, in degrees.
  float BulletAngle = 0;
  Space bulletCastingSpace = Space::Self;

 protected:
  void SetUpgrade(int step) override;
  /// A bomb that flies its full range and bursts on what it touches. Fragments deal `boss_factor` times more to bosses.
  ClusterBomb::Charge FullCharge(float boss_factor) const;
  /// The bomb's heading is the line from the middle of the screen to `aim`, so it leans toward the drone's side.
  void Launch(Vec2 aim, const ClusterBomb::Charge& charge);

 private:
  float explosionRadius = 0;
};

/// Lobs its bombs almost straight up.
class Drone7 : public BombDrone {
 public:
  static void Describe(Type<Drone7>& type) { type.Extends<BombDrone>(); }

 private:
  void Shoot() override;
};

/// Its bombs burst at a random range.
class Drone10 : public BombDrone {
 public:
  static void Describe(Type<Drone10>& type);

  /// Flings them within `angle` degrees either way. They then pass through enemies, and treat bosses as any other.
  bool RandomAngleSwitch = false;
  float angle = 0;
  float minBombDistance = 2;
  /// A factor on `ExplosionDamage`.
  float ExplosionBossDamage = 1;

 private:
  void Shoot() override;
};

}  // namespace voidlark
