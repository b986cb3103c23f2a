#pragma once

#include "foundation/effects/show_effect.h"
#include "ship/projectiles/projectile.h"

namespace voidlark {

class MoveEnemy;

/// How a shot is turned as it leaves its muzzle.
enum class BulletAlignMethod { None, CasterForward, MoveDirection };

/// A shot of the player's side.
class PlayerProjectile : public Projectile {
 public:
  static void Describe(Type<PlayerProjectile>& type);

  /// Sparks where it strikes an enemy.
  Ref<SceneObject> hitEffect;

  bool IsEnemy() const override { return false; }

 protected:
  /// Deals the boss damage to what is tagged "boss" and the ordinary damage to anything else, with sparks.
  void Strike(MoveEnemy& enemy, float damage, float boss_damage, bool animate = true);
  void ReturnToPool();
  void FlyForward() { object().Translate(object().up() * (Speed() * Time::delta())); }
};
/// Puts an upright copy of an effect on an object, at that scale and for that long.
Ref<SceneObject> AttachEffect(Ref<SceneObject> effect, SceneObject& bearer, float scale, float seconds);

/// A zone that swallows the player's shots.
class PlayerProjectileBlocker : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  void Awake() override { shots_ = Layer::Named("playerBullet"); }

  Layer shots_;
};

}  // namespace voidlark
