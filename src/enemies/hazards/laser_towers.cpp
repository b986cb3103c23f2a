/*
 * Places two laser towers and lets them sweep their beams in turn. The manager's Fire routine
 * calls StartLaser on one head, waits for its turn and then calls the other; the head rotates in
 * Update while isWork is set, and its EN_Beam_Flicker blinks the beam, switches it on and takes it
 * down. These routines share no signal that one has finished, so their waits have to agree.
 */
#include "enemies/hazards/laser_towers.h"

#include "enemies/hazards/extra_nehezites_move.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace voidlark {
namespace {

/// A beam runs this far behind its call.
constexpr float kBeamLag = 0.1f;
// Both the marker's life and the extra wait in Fire, so the towers appear as their markers go.
constexpr float kMarkerSeconds = 1.1f;

}  // namespace

void EN_Beam_Flicker::Describe(Type<EN_Beam_Flicker>& type) {
  type.Field("beam_list", &EN_Beam_Flicker::beam_list);
  type.Field("collider_list", &EN_Beam_Flicker::collider_list);
  type.Field("blinkAnimationSpeed", &EN_Beam_Flicker::blinkAnimationSpeed);
  type.Field("blinkingLenght", &EN_Beam_Flicker::blinkingLenght);
  type.Field("lifeTime", &EN_Beam_Flicker::lifeTime);
  type.Method("StartFlicking", &EN_Beam_Flicker::StartFlicking);
}

void EN_Beam_Flicker::StartFlicking() { StartRoutine(Flicker()); }

Routine EN_Beam_Flicker::Flicker() {
  co_await Seconds(kBeamLag);
  Trigger("StartBlinking");
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetFloat("speedValue", blinkAnimationSpeed);
  co_await Seconds(blinkingLenght);
  Trigger("StopBlinking");
  SetBeam(true);
  // The blinking is part of lifeTime. With a lifeTime of 3 and a blinkingLenght of 1, blinking
  // starts at 0.1, the beam is on at 1.1 and off at 3.1.
  co_await Seconds(lifeTime - blinkingLenght);
  Trigger("Off");
  SetBeam(false);
}

void EN_Beam_Flicker::SetBeam(bool on) {
  for (const Ref<SceneObject> piece : beam_list) SetActiveIfPresent(piece, on);
  for (const Ref<Collider> collider : collider_list) {
    // Colliders switch together with the beam's pieces, so blinking alone does not turn them on.
    if (collider) collider->SetEnabled(on);
  }
}

void EN_Beam_Flicker::Trigger(std::string_view name) {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(name);
}

void EN_Laser_Head::Turn::Describe(Type<Turn>& type) {
  type.Field("startDelay", &Turn::startDelay);
  type.Field("rotateTime", &Turn::rotateTime);
  type.Field("rotateSpeed", &Turn::rotateSpeed);
  type.Field("rightDir", &Turn::rightDir);
}

void EN_Laser_Head::Describe(Type<EN_Laser_Head>& type) { type.Field("turn", &EN_Laser_Head::turn); }

void EN_Laser_Head::StartLaser() { StartRoutine(Sweep()); }

Routine EN_Laser_Head::Sweep() {
  co_await Seconds(turn.startDelay);
  isWork = true;
  // The head needs an EN_Beam_Flicker on its own object. Its lifeTime is overwritten in every
  // sweep, so a value set on it beforehand has no effect here.
  EN_Beam_Flicker& beam = *GetComponent<EN_Beam_Flicker>();
  beam.lifeTime = turn.rotateTime;
  beam.StartFlicking();
  co_await Seconds(turn.rotateTime);
  isWork = false;
}

void EN_Laser_Head::Update() {
  // One unit of rotateSpeed is 10 degrees a second: a speed of 3 over a rotateTime of 2 turns the
  // head by 60.
  if (isWork) object().Rotate((turn.rightDir ? -10 : 10) * turn.rotateSpeed * Time::delta());
}

void EN_Laser_Tower_Manager::Describe(Type<EN_Laser_Tower_Manager>& type) {
  type.Field("FirstTower", &EN_Laser_Tower_Manager::FirstTower).Required();
  type.Field("SecondTower", &EN_Laser_Tower_Manager::SecondTower).Required();
  type.Field("FT_turn", &EN_Laser_Tower_Manager::FT_turn);
  type.Field("ST_turn", &EN_Laser_Tower_Manager::ST_turn);
  type.Field("FT_position", &EN_Laser_Tower_Manager::FT_position);
  type.Field("ST_position", &EN_Laser_Tower_Manager::ST_position);
  type.Field("randomPosition", &EN_Laser_Tower_Manager::randomPosition);
  type.Field("StartDelay", &EN_Laser_Tower_Manager::StartDelay);
  type.Field("DelayBetweenTwoMoves", &EN_Laser_Tower_Manager::DelayBetweenTwoMoves);
  type.Field("loop", &EN_Laser_Tower_Manager::loop);
  type.Field("forcastWarningEnabled", &EN_Laser_Tower_Manager::forcastWarningEnabled);
  type.Field("forcastWarningPrefab", &EN_Laser_Tower_Manager::forcastWarningPrefab);
}

void EN_Laser_Tower_Manager::Start() {
  TowerPlacement(*FirstTower, FT_position);
  TowerPlacement(*SecondTower, ST_position);
  // Sweep reads the head's own `turn`, so these copies replace whatever was set on the towers.
  FirstTower->turn = FT_turn;
  SecondTower->turn = ST_turn;
  ShowTowers(!forcastWarningEnabled);
  StartRoutine(Fire());
}

void EN_Laser_Tower_Manager::TowerPlacement(EN_Laser_Head& tower, Vec3 position) {
  // The parameter is a copy, so the tower and its marker get the same drawn spot while FT_position
  // and ST_position stay as they were.
  if (randomPosition) position = RandomHazardSpot();
  tower.object().SetPosition(position);
  if (forcastWarningEnabled && forcastWarningPrefab)
    RemoveAfter(*Instantiate(forcastWarningPrefab, {.position = position}), kMarkerSeconds);
}

Routine EN_Laser_Tower_Manager::Fire() {
  co_await Seconds(StartDelay + (forcastWarningEnabled ? kMarkerSeconds : 0));
  ShowTowers(true);
  // `loop` counts repeats after the first pass: 0 fires each tower once, 2 fires each three times.
  for (int pass = 0; pass <= loop; ++pass) {
    FirstTower->StartLaser();
    co_await Seconds(FT_turn.seconds() + DelayBetweenTwoMoves);
    SecondTower->StartLaser();
    // After the last pass there is no pause, just 0.2 seconds, so that a beam running 0.1 behind
    // its call can go out before the towers are hidden.
    co_await Seconds(ST_turn.seconds() + (pass < loop ? DelayBetweenTwoMoves : 2 * kBeamLag));
  }
  ShowTowers(false);
}

void EN_Laser_Tower_Manager::ShowTowers(bool shown) {
  FirstTower->object().SetActive(shown);
  SecondTower->object().SetActive(shown);
}

}  // namespace voidlark
