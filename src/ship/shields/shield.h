#pragma once

#include "ship/companion.h"

namespace voidlark {

class EnemyProjectile;

/// A guard that sits on the ship for a while and deals with enemy shots; one is active at a time.
/// Its objects must not be tagged "Shield": a shot spends itself on that tag before the shield sees it.
class Shield : public Companion {
 public:
  static void Describe(Type<Shield>& type);

  static inline Ref<Shield> ActiveShield;

  /// Seconds that each level adds to its life.
  float powerTimeIncrease = 0;
  /// Its whole life this time, in seconds.
  float LifeTime = 0;

  bool IsEnabled() const { return ActiveShield.get() == this; }
  void Enable() override;
  static void DisableActive() {
    if (ActiveShield) ActiveShield->Disable();
  }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void SetUpgrade(int step) override { LifeTimeLeft += powerTimeIncrease * step; }
  virtual void OnEnemyBulletEnter(EnemyProjectile& /*bullet*/) {}
  virtual void OnEnemyBulletExit(EnemyProjectile& /*bullet*/) {}
  /// The record's time between shots, less `decrease` for each step.
  float FireRateAt(int step, float decrease) const;

 private:
  void Finish() override;
  void Follow(Vec3 ship) override;
};

/// A part of a shield with a collider of its own, such as a plate or an arm. It passes its contacts on to the shield.
class ShieldSurface : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { object().GetComponentInParent<Shield>()->OnTriggerEnter(other); }
  void OnTriggerExit(Collider& other) override;
};

/// The enemy shot that a collider belongs to, if any.
Ref<EnemyProjectile> EnemyShotOf(const Collider& collider);

/// Takes a shot out of play and leaves a copy of the effect in its place. Does nothing to one that is out already.
void Absorb(EnemyProjectile& bullet, Ref<SceneObject> effect);

/// Absorbs every enemy shot on those layers within the circle.
void AbsorbAround(Vec2 center, float radius, LayerMask layers, Ref<SceneObject> effect);

}  // namespace voidlark
