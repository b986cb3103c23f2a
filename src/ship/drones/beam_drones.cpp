/*
 * Burns the enemies in a drone's beams for a while after each shot. Shoot starts a routine that
 * shows the beams, calls Burn frame by frame and hides them at the end; Burn passes each beam's
 * origin and direction to Scorch, which hurts what is in its box. SetUpgrade sets the damage and
 * width that Scorch reads, so it has to come before the first shot.
 */
#include "ship/drones/beam_drones.h"

#include "enemies/move_enemy.h"
#include "platform/core/random.h"
#include "platform/physics/queries.h"

namespace voidlark {

namespace {

constexpr float kBeamLength = 20;

}  // namespace

std::vector<Ref<MoveEnemy>> EnemiesInBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
  std::vector<Ref<MoveEnemy>> enemies;
  for (const Ref<Collider>& collider : OverlapBox(center, size, degrees, layers)) {
    const Ref<MoveEnemy> enemy = collider->GetComponent<MoveEnemy>();
    // An enemy with several colliders in the box turns up once for each, and would otherwise be
    // hurt that many times a frame.
    if (enemy && std::ranges::find(enemies, enemy) == enemies.end()) enemies.push_back(enemy);
  }
  return enemies;
}

void BeamDrone::Describe(Type<BeamDrone>& type) {
  type.Extends<ReloadingDrone>();
  type.Field("burnTime", &BeamDrone::burnTime);
  type.Field("defaultBeamWidth", &BeamDrone::defaultBeamWidth);
  type.Field("powerWidthIncrease", &BeamDrone::powerWidthIncrease);
  type.Field("PowerBeamDamageIncrease", &BeamDrone::PowerBeamDamageIncrease);
  type.Field("affectedLayers", &BeamDrone::affectedLayers);
}

void BeamDrone::SetUpgrade(int step) {
  ReloadingDrone::SetUpgrade(step);
  damage = DamageAt(step, PowerBeamDamageIncrease);
  beamWidth = defaultBeamWidth + powerWidthIncrease * step;
}

void BeamDrone::Shoot() {
  // A stopped routine never reaches its own ShowBeams(false), so the beams are hidden here. Left
  // running, it would burn alongside the new one and hide the beams too early.
  shootRoutine.Stop();
  ShowBeams(false);
  shootRoutine = StartRoutine(BurnOverTime());
}

Routine BeamDrone::BurnOverTime() {
  ShowBeams(true);
  // With a burnTime of 1 and frames of 0.25 seconds it burns four times, each for a quarter of the
  // damage per second.
  for (float left = burnTime; left > 0; left -= Time::delta()) {
    if (Time::delta() > 0) Burn();
    co_await NextFrame();
  }
  ShowBeams(false);
}

void BeamDrone::Scorch(Vec2 origin, Vec2 direction) {
  // The box extends both ways from its centre, which therefore lies half a length, 10 units, ahead
  // of the origin. Its long side is y, hence the 90 degrees taken off: a beam straight up needs no
  // turn.
  const Vec2 middle = origin + direction * (kBeamLength / 2);
  for (const auto& enemy : EnemiesInBox(middle, {beamWidth, kBeamLength}, AngleOf(direction) - 90, affectedLayers)) {
    // EnemiesInBox returns no empty Ref, so one that is empty here went while an earlier enemy was
    // hurt.
    if (enemy) enemy->Damage(damage * Time::delta(), true);
  }
}

void Drone4::Describe(Type<Drone4>& type) {
  type.Extends<BeamDrone>();
  type.Field("beam", &Drone4::beam).Required();
}

void Drone4::SetUpgrade(int step) {
  BeamDrone::SetUpgrade(step);
  // Gives the picture the width that Scorch uses for its box, so the base has to set beamWidth
  // first.
  beam->SetLocalScale({beamWidth, beam->local_scale().y});
}

void Drone5::Describe(Type<Drone5>& type) {
  type.Extends<BeamDrone>();
  type.Field("angle", &Drone5::angle);
  type.Field("ChangeAngleWhileActive", &Drone5::ChangeAngleWhileActive);
  type.Field("unifiedDirections", &Drone5::unifiedDirections);
  type.Field("pivot1", &Drone5::pivot1).Required();
  type.Field("pivot2", &Drone5::pivot2).Required();
  type.Field("caster1", &Drone5::caster1).Required();
  type.Field("caster2", &Drone5::caster2).Required();
  type.Field("beam1", &Drone5::beam1).Required();
  type.Field("beam2", &Drone5::beam2).Required();
}

void Drone5::TurnPivots() {
  pivot1->SetLocalRotation(Random::Range(-angle, angle));
  pivot2->SetLocalRotation(unifiedDirections ? pivot1->local_rotation() : Random::Range(-angle, angle));
}

void Drone5::Shoot() {
  // Turned before the base starts the routine, so that the whole burn uses the new angles.
  if (ChangeAngleWhileActive) TurnPivots();
  BeamDrone::Shoot();
}

void Drone5::ShowBeams(bool shown) {
  beam1->SetActive(shown);
  beam2->SetActive(shown);
}

void Drone5::Burn() {
  Scorch(caster1->position(), caster1->up());
  Scorch(caster2->position(), caster2->up());
}

}  // namespace voidlark
