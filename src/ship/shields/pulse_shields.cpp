/*
 * Freezes or destroys enemy shots through objects that three shields spawn on a beat: freezing
 * pulses, blasts and beams. Each shield turns its upgrade step into sizes and times in SetUpgrade,
 * then spawns copies of a template, from a routine in Shield2 and Shield3 and from AfterUpdate in
 * Shield4. A copy then runs by itself: it finds shots through trigger contacts or a circle query,
 * and is destroyed after a set time. Blasts and beams absorb shots directly, whereas a pulse calls
 * back the shield in the static activeShield, which holds the freeze time.
 */
#include "ship/shields/pulse_shields.h"

#include "enemies/shots/enemy_projectile.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace voidlark {

namespace {

// The floor for the waits of the endless loops. FireRateAt subtracts for each step, so a record of
// 0.5 s with a decrease of 0.1 is down to 0 at step 5.
constexpr float kShortestBeat = 0.001f;
constexpr float kFreezePulseSeconds = 0.5f;
/// Real seconds.
constexpr float kLeastFreezePulseGap = 0.25f;
constexpr float kBlastSeconds = 0.35f;
/// How far the fronts move in a physics step.
constexpr float kFreezeStride = 0.1f;
constexpr float kBlastStride = 0.25f;
// With the default beamDisplayTime of 0.3 s, this leaves the beam itself about 0.09 s on show.
constexpr float kBeamWarningSeconds = 0.21f;

// The lambda reads the parameters by reference while the tween runs. That holds because they are
// taken by value and so live in the coroutine's frame.
Routine ScaleOver(Ref<SceneObject> object, Vec2 from, Vec2 to, float seconds) {
  co_await Tween(seconds, [&](float t) { object->SetLocalScale(Lerp(from, to, t)); });
}

}  // namespace

void Shield2_Collider::Describe(Type<Shield2_Collider>& type) {
  type.Field("myCollider", &Shield2_Collider::myCollider).Required();
  type.Field("IndicatorCircle", &Shield2_Collider::IndicatorCircle).Required();
}

// The radius must start at 0, or the authored circle could touch shots before the front gets
// there. The collider then grows in FixedUpdate and the visible ring in Spread, each at its own
// pace.
void Shield2_Collider::OnEnable() {
  myCollider->radius = 0;
  StartRoutine(Spread());
}

void Shield2_Collider::FixedUpdate() { myCollider->radius = std::min(myCollider->radius + kFreezeStride, 1.f); }

Routine Shield2_Collider::Spread() {
  co_await ScaleOver(IndicatorCircle, IndicatorCircle->local_scale(), Vec2(1), kFreezePulseSeconds);
  Destroy(object());
}

void Shield2_Collider::OnTriggerEnter(Collider& other) {
  if (const Ref<EnemyProjectile> bullet = EnemyShotOf(other); bullet && activeShield)
    activeShield->OnEnemyBulletEnter(*bullet);
}

void Shield2::Describe(Type<Shield2>& type) {
  type.Extends<Shield>();
  type.Field("defaultScale", &Shield2::defaultScale);
  type.Field("powerScaleIncrease", &Shield2::powerScaleIncrease);
  type.Field("defaultFreezeTime", &Shield2::defaultFreezeTime);
  type.Field("powerFreezeTimeIncrease", &Shield2::powerFreezeTimeIncrease);
  type.Field("powerFireRateDecrease", &Shield2::powerFireRateDecrease);
  type.Field("scaledObject", &Shield2::scaledObject).Required();
  type.Field("freezeFX", &Shield2::freezeFX).Required();
  type.Field("FreezeEffect", &Shield2::FreezeEffect);
}

// At the defaults, step 3 freezes for 1 + 0.1 * 3 = 1.3 s and takes 0.3 s off the beat.
void Shield2::SetUpgrade(int step) {
  scaledObject->SetLocalScale(defaultScale + powerScaleIncrease * step);
  freezeTime = defaultFreezeTime + powerFreezeTimeIncrease * step;
  freezeFxGenerateTime = std::max(FireRateAt(step, powerFireRateDecrease), kShortestBeat);
}

void Shield2::AfterEnabled() {
  // Set before the routine makes the first pulse, which looks its shield up here. Pulses left by
  // an earlier shield answer to this one from now on, with its freeze time.
  Shield2_Collider::activeShield = this;
  StartRoutine(GenerateFreezeFxRoutine());
}

void Shield2::OnEnemyBulletEnter(EnemyProjectile& bullet) { bullet.Freeze(freezeTime, FreezeEffect); }

Routine Shield2::GenerateFreezeFxRoutine() {
  while (true) {
    GenerateFreezeFx();
    co_await Seconds(freezeFxGenerateTime);
  }
}

void Shield2::GenerateFreezeFx() {
  // The gap is in real time and shared by the class, so a short beat or a quick change of shields
  // can't stack pulses. With a beat of 0.1 s at normal speed, the calls at 0.1 and 0.2 s are
  // refused and the one at 0.3 s goes through.
  if (std::abs(Time::precise_unscaled_now() - generatedTime) <= kLeastFreezePulseGap) return;
  generatedTime = Time::precise_unscaled_now();
  Instantiate(freezeFX, {.position = object().position()})->SetLocalScale(scaledObject->local_scale());
}

void Shield3_Collider::Describe(Type<Shield3_Collider>& type) {
  type.Field("IndicatorCircle", &Shield3_Collider::IndicatorCircle).Required();
  type.Field("ExplosionEffect", &Shield3_Collider::ExplosionEffect);
}

void Shield3_Collider::Start() { Destroy(object(), kBlastSeconds); }

void Shield3_Collider::FixedUpdate() {
  // With a radius of 1.2 the front moves through 0.25, 0.5, 0.75 and 1.0 to 1.2 and stays there.
  // Later steps sweep the full circle again, so shots that arrive late are caught too.
  animatedRadius = std::min(animatedRadius + kBlastStride, radius);
  // The pulse is scaled to its radius, and the ring must show the true front.
  IndicatorCircle->SetLocalScale(2 * InverseLerp(0, radius, animatedRadius));
  AbsorbAround(object().position(), animatedRadius, affectedLayers, ExplosionEffect);
}

void Shield3::Describe(Type<Shield3>& type) {
  type.Extends<Shield>();
  type.Field("defaultRadius", &Shield3::defaultRadius);
  type.Field("powerRadiusIncrease", &Shield3::powerRadiusIncrease);
  type.Field("powerFireRateDecrease", &Shield3::powerFireRateDecrease);
  type.Field("affectedLayers", &Shield3::affectedLayers);
  type.Field("explosionPrefab", &Shield3::explosionPrefab);
  type.Field("caster", &Shield3::caster).Required();
}

void Shield3::SetUpgrade(int step) {
  radius = defaultRadius + powerRadiusIncrease * step;
  fxGenerateTime = std::max(FireRateAt(step, powerFireRateDecrease), kShortestBeat);
  caster->SetLocalScale(radius);
}

// The first blast waits two frames and reads the caster's position only then. The beat is read
// anew in each round, so a changed step counts from the next wait.
Routine Shield3::GeneratePfxRoutine() {
  co_await NextFrame();
  co_await NextFrame();
  while (true) {
    GeneratePfx();
    co_await Seconds(fxGenerateTime);
  }
}

void Shield3::GeneratePfx() {
  if (!explosionPrefab) return;
  const Ref<Shield3_Collider> blast = Instantiate(explosionPrefab, {.position = caster->position(), .rotation = 0});
  blast->object().SetLocalScale(radius);
  // The radius starts at 0 and Describe doesn't list it, so it must be given before the first
  // physics step. At 0 the clamp would hold the front at the centre.
  blast->radius = radius;
  blast->affectedLayers = affectedLayers;
}

void Shield4_Collider::Describe(Type<Shield4_Collider>& type) {
  type.Field("forcast", &Shield4_Collider::forcast).Required();
  type.Field("scaledFX", &Shield4_Collider::scaledFX).Required();
  type.Field("ExplosionEffect", &Shield4_Collider::ExplosionEffect);
  type.Field("scaleEnabled", &Shield4_Collider::scaleEnabled);
  type.Field("startScale", &Shield4_Collider::startScale);
  type.Field("endScale", &Shield4_Collider::endScale);
  type.Field("scaleSpeed", &Shield4_Collider::scaleSpeed);
  type.Field("duration", &Shield4_Collider::duration);
  type.Field("StartScaleTimer", &Shield4_Collider::StartScaleTimer);
  type.Field("EndScaleTimer", &Shield4_Collider::EndScaleTimer);
}

void Shield4_Collider::OnEnable() {
  scaledFX->SetActive(false);
  forcast->SetActive(true);
  Invoke(&Shield4_Collider::BeamScaleStart, kBeamWarningSeconds);
  if (!scaleEnabled) return;
  scaledFX->SetLocalScale(startScale);
  StartRoutine(Rescale(StartScaleTimer, startScale, endScale));
  // Both delays count from OnEnable. With growth from 0 s that takes 2 / 2 = 1 s, a shrink timer
  // below 1 would have two tweens write the same scale at once.
  if (EndScaleTimer) StartRoutine(Rescale(*EndScaleTimer, endScale, startScale));
}

void Shield4_Collider::BeamScaleStart() {
  scaledFX->SetActive(true);
  forcast->SetActive(false);
}

Routine Shield4_Collider::Rescale(float delay, Vec2 from, Vec2 to) {
  co_await Seconds(delay);
  co_await ScaleOver(scaledFX, from, to, duration / scaleSpeed);
}

void Shield4_Collider::OnTriggerEnter(Collider& other) {
  if (const Ref<EnemyProjectile> bullet = EnemyShotOf(other)) Absorb(*bullet, ExplosionEffect);
}

void Shield4::Describe(Type<Shield4>& type) {
  type.Extends<Shield>();
  type.Field("fireRateDecrease", &Shield4::fireRateDecrease);
  type.Field("defaultWidth", &Shield4::defaultWidth);
  type.Field("powerWidthIncrease", &Shield4::powerWidthIncrease);
  type.Field("beamDisplayTime", &Shield4::beamDisplayTime);
  type.Field("beamPrefab", &Shield4::beamPrefab);
  type.Field("caster", &Shield4::caster).Required();
}

void Shield4::SetUpgrade(int step) {
  fireRate = FireRateAt(step, fireRateDecrease);
  width = defaultWidth + powerWidthIncrease * step;
}

void Shield4::AfterUpdate() {
  // The time left begins at 0, so the first beam comes with the first update. The reload is set,
  // not added, so a long frame still fires one beam.
  if (reloadTimeLeft <= 0) {
    reloadTimeLeft = fireRate;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Rebind();
    Fire();
  }
  reloadTimeLeft -= Time::delta();
}

void Shield4::Fire() {
  if (!beamPrefab) return;
  const Ref<SceneObject> beam = Instantiate(beamPrefab, {.position = caster->position(), .rotation = 0});
  beam->SetLocalScale({width, 1});
  Destroy(beam, beamDisplayTime);
}

}  // namespace voidlark
