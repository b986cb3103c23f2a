#pragma once

#include "ship/projectiles/player_projectile.h"

namespace voidlark {

class HomingBullet;

/// Whether a fan's angles count from the world's top or from the bomb's.
enum class Space { World, Self };

/// Flies straight and bursts into a fan of homing fragments, at the end of its range or on an enemy.
class ClusterBomb : public PlayerProjectile {
 public:
  static void Describe(Type<ClusterBomb>& type);

  /// What its launcher decides. `bullet...` is about the fragments and `bomb...` about the bomb itself.
  struct Charge {
    float damage = 1, bulletbossdamage = 0;
    float bombdamage = 1, bombbossdamage = 0;
    float bombSpeed = 1, bulletSpeed = 1;
    float bombMaxDistance = 20, bulletMaxDistance = 12.5f;
    int bulletCount = 5;
    /// The fan's width and middle, in degrees.
    float bulletAngularRange = 180, bulletAngleOffset = 0;
    float bulletTurnRate = 90;
    bool collide = true;
    Space bulletCastingSpace = Space::Self;
  };

  Ref<HomingBullet> clusterBulletPrefab;
  Ref<SceneObject> explosionEffect;
  /// What touching an enemy does: hurt it, burst, or both.
  bool DamageByImpact = false;
  bool CreateExplosion = true;
  BulletAlignMethod bulletAlignment = BulletAlignMethod::CasterForward;

  /// The direction may have any length.
  void Initialize(Vec2 direction, const Charge& charge);
  void Explode();
  void ImpactDamage(MoveEnemy& enemy);
  float Speed() const override { return charge_.bombSpeed; }
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void Update() override;

  Charge charge_;
  Vec3 startPosition{};
  Vec2 moveDirection{0, 1};
};

}  // namespace voidlark
