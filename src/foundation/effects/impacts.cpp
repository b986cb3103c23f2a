/*
 * Shows an effect briefly when an enemy bullet touches, and runs a blast that widens its trigger
 * circle step by step. `Play` starts the blast, and `FixedUpdate` then grows the circle and
 * switches it off.
 */
#include "foundation/effects/impacts.h"

#include "foundation/timer.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace voidlark {

void playerHitAnim::OnTriggerEnter(Collider& other) {
  if (other.object().layer().name() != "enemyBullet") return;
  hitFx->SetActive(true);
  Invoke(&playerHitAnim::disableFx, 0.2f);
}

void ExplosionEff::Describe(Type<ExplosionEff>& type) {
  type.Field("parobj", &ExplosionEff::parobj).Required();
  type.Field("circleCollider2D", &ExplosionEff::circleCollider2D).Required();
  type.Field("RadiusMaximum", &ExplosionEff::RadiusMaximum);
  type.Method("Play", &ExplosionEff::Play);
}

void ExplosionEff::Play() {
  constexpr float kLifeRealSeconds = 5;
  parobj->Clear();
  parobj->Play();
  playing = true;
  circleCollider2D->SetEnabled(true);
  // The whole object goes after this time, even if the circle stopped growing long before.
  Timer::Invoke(
      this, [this] { Destroy(object()); }, kLifeRealSeconds, true);
}

void ExplosionEff::FixedUpdate() {
  constexpr float kGrowthPerStep = 0.15f;
  // Until `Play` is called, the circle is switched off on every step. A radius just under the
  // maximum still grows once more, so it may end up to 0.15 above it.
  playing = playing && circleCollider2D->radius < RadiusMaximum;
  if (playing) {
    circleCollider2D->radius += kGrowthPerStep;
  } else {
    circleCollider2D->SetEnabled(false);
  }
}

}  // namespace voidlark
