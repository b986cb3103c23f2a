// What shows where something strikes.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class CircleCollider;
class Particles;

/// Shows an effect for a moment when an enemy shot touches its object.
class playerHitAnim : public Component {
 public:
  static void Describe(Type<playerHitAnim>& type) { type.Field("hitFx", &playerHitAnim::hitFx).Required(); }

  Ref<SceneObject> hitFx;

  void OnTriggerEnter(Collider& other) override;

 private:
  void disableFx() { hitFx->SetActive(false); }
};

/// A blast whose trigger circle spreads along with its particles.
class ExplosionEff : public Component {
 public:
  static void Describe(Type<ExplosionEff>& type);

  Ref<Particles> parobj;
  Ref<CircleCollider> circleCollider2D;
  float RadiusMaximum = 0;

  void Play();

 private:
  void FixedUpdate() override;

  bool playing = false;
};

}  // namespace voidlark
