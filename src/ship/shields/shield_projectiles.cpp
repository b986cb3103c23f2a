/*
 * Moves what shields launch and lets it clear enemy shots. A launcher initializes a projectile,
 * Update flies it until its distance is used up, and a contact with an enemy shot goes to OnHit. A
 * shock wave absorbs the shot and flies on, while a bomb leaves an explosion that sweeps its
 * circle at intervals. A beam only draws a line and follows its caster until its time ends.
 */
#include "ship/shields/shield_projectiles.h"

#include "enemies/shots/enemy_projectile.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/shields/shield.h"

namespace voidlark {

namespace {

constexpr float kBombPulseStep = 0.2f;
constexpr int kFramesPerSweep = 4;

}  // namespace

void ShieldProjectile::Describe(Type<ShieldProjectile>& type) {
  type.Field("spawnOnLifeTimeEnd", &ShieldProjectile::spawnOnLifeTimeEnd);
}

void ShieldProjectile::InitializeBase(float degrees, float units_per_second, float distance) {
  object().SetRotation(degrees);
  speed = units_per_second;
  maxTravel = distance;
  // A reused projectile still holds its last distance, and without this reset it could end on its
  // first update.
  totalTravel = 0;
  isInitialized = true;
}

void ShieldProjectile::Update() {
  if (!isInitialized) return;
  const float stride = speed * Time::delta();
  totalTravel += stride;
  object().Translate(object().up() * stride);
  // Checked after the move, so it can overshoot by part of a stride. At 0.2 units a frame, a
  // distance of 0.5 ends on the third frame, at 0.6.
  if (totalTravel >= maxTravel) OnLifeTimeEnd();
}

void ShieldProjectile::OnLifeTimeEnd() {
  ShowEffect(spawnOnLifeTimeEnd, object().position());
  Pool::Return(object());
}

void ShieldProjectile::OnTriggerEnter(Collider& other) {
  if (const Ref<EnemyProjectile> shot = EnemyShotOf(other)) OnHit(*shot);
}

void ShieldShockWave::Describe(Type<ShieldShockWave>& type) {
  type.Extends<ShieldProjectile>();
  type.Field("hitEffect", &ShieldShockWave::hitEffect);
}

void ShieldShockWave::OnHit(EnemyProjectile& shot) { Absorb(shot, hitEffect); }

void ShieldExplosion::Describe(Type<ShieldExplosion>& type) {
  type.Field("affectedLayers", &ShieldExplosion::affectedLayers);
  type.Field("lifeTime", &ShieldExplosion::lifeTime);
}

void ShieldExplosion::Initialize(float radius) {
  object().SetLocalScale(radius);
  Destroy(object(), lifeTime);
}

void ShieldExplosion::LateUpdate() {
  if (Time::frame() % kFramesPerSweep == 0)
    AbsorbAround(object().position(), object().local_scale().x, affectedLayers, nullptr);
}

void ShieldBomb::Describe(Type<ShieldBomb>& type) {
  type.Extends<ShieldProjectile>();
  type.Field("explosionPrefab", &ShieldBomb::explosionPrefab).Required();
  type.Field("bombCollider", &ShieldBomb::bombCollider).Required();
}

void ShieldBomb::Initialize(float degrees, float units_per_second, float distance, const Charge& charge) {
  charge_ = charge;
  object().SetLocalScale(charge.randomBombColliderRadius);
  InitializeBase(degrees, units_per_second, distance);
}

void ShieldBomb::LateUpdate() {
  // The circle goes through 0.2, 0.4, 0.6, 0.8, 1 and 0, a cycle of six frames.
  animatedRadius = animatedRadius < 1 ? animatedRadius + kBombPulseStep : 0;
  bombCollider->radius = animatedRadius;
}

void ShieldBomb::OnHit(EnemyProjectile& shot) {
  // The shot is absorbed here because the explosion's first sweep may be up to three frames away.
  // The lifetime must be set before Initialize, which schedules the end with it.
  Absorb(shot, nullptr);
  const Ref<ShieldExplosion> explosion = Pool::Spawn(explosionPrefab, {.position = object().position()});
  explosion->lifeTime = charge_.explosionColliderLifeTime;
  explosion->Initialize(charge_.explosionRadius);
  Pool::Return(object());
}

void ShieldBeam::Describe(Type<ShieldBeam>& type) { type.Field("scaledObject", &ShieldBeam::scaledObject).Required(); }

void ShieldBeam::Initialize(Ref<SceneObject> from, Vec2 to, float seconds) {
  caster = from;
  end = to;
  lifeTimeLeft = seconds;
  isInitialized = true;
  // Places the beam at once, so it doesn't show a frame at its old position.
  Update();
}

void ShieldBeam::Update() {
  if (!isInitialized) return;
  if ((lifeTimeLeft -= Time::delta()) <= 0) return Pool::Return(object());
  if (!caster) return;
  const Vec2 start = caster->position();
  object().SetPosition(Vec3(start, 0));
  // The art points up, hence the 90 degrees less. For a target 3 across and 4 up, the length is 5,
  // which is also the scale.
  object().SetRotation(AngleOf(end - start) - 90);
  scaledObject->SetLocalScale({1, glm::distance(start, end)});
}

}  // namespace voidlark
