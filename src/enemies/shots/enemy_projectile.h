#pragma once

#include "ship/projectiles/projectile.h"

namespace voidlark {

/// Base of everything that enemies fire at the ship.
class EnemyProjectile : public Projectile {
 public:
  /// The ship's explosion, if this is what kills it.
  Ref<SceneObject> EF_PlayerDie;

  bool IsEnemy() const override { return true; }

  /// Bounces it off a mirror whose normal is `plane`. It flies on as a player's bullet, without this component.
  virtual void Reflect(float damage, Vec3 plane, Layer layer, float speedMultiplier);
  void Reflect(float damage, Vec3 plane, Layer layer) { Reflect(damage, plane, layer, 1); }

 protected:
  /// Gives it back to the pool after it struck the ship or its shield.
  void Spend();

 private:
  void LateUpdate() override { RecordMovement(); }
};

}  // namespace voidlark
