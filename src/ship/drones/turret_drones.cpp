/*
 * Runs two drones that hold a beam on one enemy at a time. Both share the search, which leaves a
 * random enemy in target; their per-frame update drops a target that has gone out of play, starts
 * a search if none is running, and otherwise aims and reloads. Drone3 burns: it gathers heat in a
 * component on the enemy, which deals the sum later as one hit. Drone9 freezes: it has a limited
 * number of shots and gives up its target after each one.
 */
#include "ship/drones/turret_drones.h"

#include "enemies/move_enemy.h"
#include "platform/core/random.h"
#include "ship/drones/beam_drones.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

constexpr float kSearchPause = 0.25f;
constexpr float kSweepWidth = 0.1f;
constexpr float kBurnAfterglow = 0.5f;
// Seconds from the shot's sound to the freeze. The target may die in between, so setFreezeEnemy
// checks it again.
constexpr float kFreezeDelay = 0.2f;
/// The freezing beam stops short of its target's middle.
constexpr float kFreezeBeamReach = 0.9f;
constexpr Vec3 kMarkerOffset{0, -0.125f, 0};

}  // namespace

void TurretDrone::Describe(Type<TurretDrone>& type) {
  type.Extends<Drone>();
  type.Field("tower", &TurretDrone::tower).Required();
  type.Field("beam", &TurretDrone::beam).Required();
  type.Field("bulletSound", &TurretDrone::bulletSound);
}

bool TurretDrone::TargetInPlay() const { return target && target->object().active_in_hierarchy(); }

float TurretDrone::TurnTowerTo(Vec2 point) {
  const Vec2 way = point - Vec2(tower->position());
  // The tower points up at rotation 0, while angles are measured from the right: a target straight
  // above gives 90 - 90 = 0.
  tower->SetRotation(AngleOf(way) - 90);
  return glm::length(way);
}

Routine TurretDrone::FindTarget() {
  co_await NextFrame();
  // Every enemy found has the same chance, however far away it is. With none about, the search
  // looks again after a pause in real time.
  while (!target) {
    if (const std::vector<Ref<MoveEnemy>> enemies = FindAllOfType<MoveEnemy>(); !enemies.empty()) {
      target = Random::Pick(enemies);
    } else {
      co_await RealSeconds(kSearchPause);
    }
  }
  co_await NextFrame();
}

void Drone3::Describe(Type<Drone3>& type) {
  type.Extends<TurretDrone>();
  type.Field("burnTime", &Drone3::burnTime);
  type.Field("powerDamageIncrease", &Drone3::powerDamageIncrease);
  type.Field("affectedLayers", &Drone3::affectedLayers);
  type.Field("flames", &Drone3::flames);
}

void Drone3::SetUpgrade(int step) {
  fireRate = FireRateAt(step);
  damage = DamageAt(step, powerDamageIncrease);
}

void Drone3::AfterEnabled() {
  ShowBeam(false);
  // The first burn waits for the record's full time; the later ones use fireRate, which the level
  // shortens.
  reloadTimeLeft = Data().bullet_Fire_Rate;
}

void Drone3::AfterUpdate() {
  // The clock also runs during a burn, so the dark pause is fireRate less burnTime: 3 seconds and
  // 1 second leave about 2.
  if (reloadTimeLeft > 0) reloadTimeLeft -= Time::delta();
  Aim();
  // A burn under way is left to finish, even if its target has gone.
  if (shootRoutine.running()) return;

  if (!TargetInPlay()) {
    target = nullptr;
    if (!isFindingTarget()) StartSearch();
  } else if (reloadTimeLeft <= 0) {
    reloadTimeLeft = fireRate;
    ShowEffect(bulletSound, object().position());
    shootRoutine = StartRoutine(BurnOverTime());
  }
}

void Drone3::Aim() {
  // Without a target the last position stays, so the beam and flames hold their place.
  if (target) targetPosition = target->Position();
  const float distance = TurnTowerTo(targetPosition);
  // The tower has to be turned first, because that moves the beam, its child. The beam then goes
  // halfway and is stretched to the full distance: from (0, 0) to (0, 6) it sits at (0, 3) with
  // length 6.
  beam->SetPosition((Vec2(tower->position()) + targetPosition) / 2.f);
  beam->SetLocalScale({beam->local_scale().x, distance});
  if (flames) flames->SetPosition(targetPosition);
}

/// The target is set burning. The sweep, a thin box centred on the tower, only feeds burns that are there already.
Routine Drone3::BurnOverTime() {
  ShowBeam(true);
  const Vec2 sweep{kSweepWidth, glm::distance(Vec2(tower->position()), targetPosition)};
  for (float left = burnTime; left > 0; left -= Time::delta()) {
    // Scaled by the frame's length, so the total does not depend on the frame rate: 20 a second
    // over 0.05 seconds adds 1.
    const float heat = damage * Time::delta();
    if (target) {
      const Ref<Drone3_addBurnDmg> burn = target->GetComponent<Drone3_addBurnDmg>();
      (burn ? burn : target->object().AddComponent<Drone3_addBurnDmg>())->BurnDamage(heat, true, burnTime);
    }
    for (const Ref<MoveEnemy>& enemy : EnemiesInBox(tower->position(), sweep, tower->rotation(), affectedLayers)) {
      // The 0 sets no delay here: a burn that is found was already started by the call that
      // followed its creation.
      if (const Ref<Drone3_addBurnDmg> burn = enemy->GetComponent<Drone3_addBurnDmg>()) burn->BurnDamage(heat, true, 0);
    }
    co_await NextFrame();
  }
  ShowBeam(false);
  co_await NextFrame();
}

void Drone3::ShowBeam(bool shown) {
  beam->SetActive(shown);
  SetActiveIfPresent(flames, shown);
}

void Drone3_addBurnDmg::BurnDamage(float damage, bool animate, float burningTime) {
  // Only the first call schedules the hit; later ones just add to the sum.
  if (!std::exchange(isBurning, true)) Invoke(&Drone3_addBurnDmg::SendDamage, burningTime);
  animateBoolState |= animate;
  damageSum += damage;
}

void Drone3_addBurnDmg::SendDamage() {
  // isBurning stays set until the component is gone, so it cannot schedule a second hit. A new
  // burn needs a new component.
  Destroy(this, kBurnAfterglow);
  // One that has just died would die, score and drop a second time.
  if (object().active_in_hierarchy()) GetComponent<MoveEnemy>()->Damage(damageSum, animateBoolState);
}

void Drone9::Describe(Type<Drone9>& type) {
  type.Extends<TurretDrone>();
  type.Field("defaultFreezeTime", &Drone9::defaultFreezeTime);
  type.Field("powerFreezeTimeIncrease", &Drone9::powerFreezeTimeIncrease);
  type.Field("defaultShots", &Drone9::defaultShots);
  type.Field("powerShotsIncrease", &Drone9::powerShotsIncrease);
  type.Field("fireRate", &Drone9::fireRate);
  type.Field("beamDisplayOffset", &Drone9::beamDisplayOffset);
  type.Field("beamDisplayTime", &Drone9::beamDisplayTime);
  type.Field("freezePrefab", &Drone9::freezePrefab);
  type.Field("hitParticle", &Drone9::hitParticle);
}

// With the defaults, steps 0 and 1 give 3 shots, and steps 2 and 3 give 4. Applying a level again
// refills the shots.
void Drone9::SetUpgrade(int step) { shotsLeft = defaultShots + FloorToInt(powerShotsIncrease * step); }

void Drone9::AfterEnabled() {
  reloadTimeLeft = fireRate;
  if (hitParticle) clone = Instantiate(hitParticle, {.parent = object()});
  // Comes after the marker is made, so that the marker starts hidden too.
  HideBeam();
}

void Drone9::AfterUpdate() {
  if (shotsLeft <= 0) {
    if (!beamDisplayRoutine) Disable();
  } else if (TargetInPlay()) {
    Charge();
  } else if (target) {
    target = nullptr;
  } else if (!isFindingTarget()) {
    // A stopped routine no longer hides the beam itself, so HideBeam has to follow.
    beamDisplayRoutine.Stop();
    HideBeam();
    StartSearch();
  }
}

void Drone9::Charge() {
  // The pivot is at the tower, so stretching is enough: a target 5 away gets a beam of 4.5.
  beam->SetLocalScale({beam->local_scale().x, kFreezeBeamReach * TurnTowerTo(target->Position())});
  if (clone) clone->SetPosition(target->Position() + kMarkerOffset);
  // The routine is restarted on each frame of this window, so the display time counts from the
  // last restart. With the defaults the beam can show for about 0.3 seconds, 0.1 before the shot
  // and 0.2 after.
  if (reloadTimeLeft <= beamDisplayOffset) {
    beamDisplayRoutine.Stop();
    beamDisplayRoutine = StartRoutine(ShowBeam());
  }
  if (reloadTimeLeft <= 0) {
    // Added rather than assigned, so that the overshoot carries over: -0.01 with a record of 2
    // gives 1.99.
    reloadTimeLeft += Data().bullet_Fire_Rate;
    ShowEffect(bulletSound, object().position());
    Invoke(&Drone9::setFreezeEnemy, kFreezeDelay);
  }
  // Runs only while a target is in play, so time spent searching does not reload.
  reloadTimeLeft -= Time::delta();
}

Routine Drone9::ShowBeam() {
  beam->SetActive(true);
  SetActiveIfPresent(clone, true);
  co_await Seconds(beamDisplayTime);
  HideBeam();
}

void Drone9::HideBeam() {
  beam->SetActive(false);
  SetActiveIfPresent(clone, false);
}

/// A shot that kills is not counted.
void Drone9::setFreezeEnemy() {
  if (TargetInPlay()) target->Damage(Data().sumDamage, true);
  // Checked again because the damage just dealt may have taken the target out of play.
  if (freezePrefab && TargetInPlay() && target->enabled()) {
    target->Freeze(defaultFreezeTime + powerFreezeTimeIncrease * Data().droneLevel, freezePrefab);
    --shotsLeft;
  }
  // Cleared whether or not the freeze took hold, so the next shot begins with a new random pick,
  // which may be the same enemy.
  target = nullptr;
}

}  // namespace voidlark
