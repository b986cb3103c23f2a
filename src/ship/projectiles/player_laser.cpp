/*
 * Burns enemies along the line from Start to End, with damage dealt in physics steps and the beam
 * drawn in frames. FixedUpdate chooses between BurnFirst, which stops at one enemy, and
 * BurnThrough, which hurts those in a box around the line. The two rates meet in reach_, the share
 * of the line that is drawn: FixedUpdate resets it to 1, BurnFirst may shorten it, and LateUpdate
 * lays out the beam with it.
 */
#include "ship/projectiles/player_laser.h"

#include "enemies/move_enemy.h"
#include "platform/physics/queries.h"
#include "ship/status/chainlighting_status.h"

namespace voidlark {

void PlayerLaser::Describe(Type<PlayerLaser>& type) {
  type.Extends<PlayerProjectile>();
  type.Field("beamColliderRatio", &PlayerLaser::beamColliderRatio);
  type.Field("beam", &PlayerLaser::beam).Required();
  type.Field("hitParticle", &PlayerLaser::hitParticle);
  type.Field("penetrate", &PlayerLaser::penetrate);
  type.Field("affectedLayers", &PlayerLaser::affectedLayers).Required();
  type.Field("flamethrower", &PlayerLaser::flamethrower);
  type.Field("FlameThrowerMaxRange", &PlayerLaser::FlameThrowerMaxRange);
  type.Field("stageWeapon", &PlayerLaser::stageWeapon);
  type.Field("stageStatusEffect", &PlayerLaser::stageStatusEffect);
  type.Field("statusLifeTime", &PlayerLaser::statusLifeTime);
  type.Field("statusVfxPrefab", &PlayerLaser::statusVfxPrefab);
}

void PlayerLaser::OnEnable() {
  PlayerProjectile::OnEnable();
  // Made hidden, since BurnFirst shows it only in the steps that hit an enemy.
  if (hitParticle) (hitParticleClone = Instantiate(hitParticle))->SetActive(false);
}

void PlayerLaser::FixedUpdate() {
  reach_ = 1;
  penetrate ? BurnThrough() : BurnFirst();
}

// Laid out in every frame, so that it stays on its muzzle between two physics steps.
void PlayerLaser::LateUpdate() { SetBeam(Start, glm::mix(Start, End, reach_)); }

void PlayerLaser::SetBeam(Vec3 from, Vec3 to) {
  AlignToDirection(from, to);
  beam->SetPosition(from);
  beam->SetLocalScale({beamWidth, glm::distance(from, to)});
  // A beam of no length is hidden.
  beam->SetActive(from != to);
}

PlayerLaser::Hit PlayerLaser::Raycast(Vec3 from, Vec3 to) const {
  const float length = glm::distance(from, to);
  // The radius is half the scaled width, so a width of 0.4 with a ratio of 0.5 casts a circle of
  // 0.1. The first hit that belongs to an enemy wins, which makes it the nearest only if hits come
  // in order of distance. Other colliders do not block the beam.
  for (const CastHit& hit : CircleCastAll(from, beamWidth * beamColliderRatio / 2, to - from, length, affectedLayers)) {
    if (const Ref<MoveEnemy> enemy = hit.collider->object().GetComponentInParent<MoveEnemy>())
      return {enemy, MoveTowards(from, to, hit.distance)};
  }
  return {nullptr, to};
}

void PlayerLaser::BurnFirst() {
  const auto [enemy, point] = Raycast(Start, End);
  SetActiveIfPresent(hitParticleClone, static_cast<bool>(enemy));
  if (!enemy) return;
  // Kept as a fraction so that LateUpdate can apply it to ends that have moved since. An enemy hit
  // 4 units along a line of 10 gives 0.4.
  reach_ = InverseLerp(0, glm::distance(Start, End), glm::distance(Start, point));
  if (hitParticleClone) {
    hitParticleClone->SetPosition(point + Vec3(0, 0.25f, 0));
    if (stageWeapon) Afflict(*enemy);
  }
  Burn(*enemy);
}

void PlayerLaser::BurnThrough() {
  // The box is not turned, so it fits a beam whose ends lie one above the other.
  const Vec2 size(beamWidth * beamColliderRatio, glm::distance(Start, End));
  std::vector<Ref<MoveEnemy>> scorched;
  for (const Ref<Collider>& collider : OverlapBox((Start + End) / 2.f, size, 0, affectedLayers)) {
    const Ref<MoveEnemy> enemy = collider ? collider->GetComponent<MoveEnemy>() : nullptr;
    // Burning one enemy may put others out of play before the loop reaches them.
    if (!enemy || !enemy->object().active_in_hierarchy()) continue;
    if (flamethrower) {
      // Unlike a beam, a flame hurts an enemy once, however many colliders it has.
      if (std::abs(Start.y - enemy->Position().y) > FlameThrowerMaxRange || std::ranges::count(scorched, enemy))
        continue;
      scorched.push_back(enemy);
    }
    Burn(*enemy);
  }
}

void PlayerLaser::Burn(MoveEnemy& enemy) {
  // Both values are per second. If a step lasted 0.02 seconds, 50 damage would take 1 per step.
  Strike(enemy, damage * Time::kFixedStepSeconds, bossdamage * Time::kFixedStepSeconds);
}

void PlayerLaser::Afflict(MoveEnemy& enemy) const {
  const bool immune = enemy.ChickenValue == MoveEnemy::kStone || enemy.ChickenValue == 3;
  if (stageStatusEffect != StatusVfx::Shock || immune) return;
  // An enemy carries one status at a time, and hitting it again neither renews nor stacks it.
  if (enemy.GetComponent<StatusEffectToEnemy>() || enemy.object().GetComponentInChildren<ChainlightingStatus>()) return;
  const Ref<StatusEffectToEnemy> status = enemy.object().AddComponent<StatusEffectToEnemy>();
  status->statusVfx = stageStatusEffect;
  status->activeTime = statusLifeTime;
  status->damage = damage;
  status->vfxPrefab = statusVfxPrefab;
}

}  // namespace voidlark
