/*
 * Aims two turrets at enemies and bombs them while a stage runs. Enter and Exit switch stageMode,
 * without which Update does nothing. Each active frame Update drops lost targets, starts
 * FindTarget if a side has none, turns the towers and, when the reload is over, lets both sides
 * shoot. The two sides share one reload time but hold their targets separately.
 */
#include "ship/stages/ship3_aim_turret_system.h"

#include "enemies/move_enemy.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"
#include "ship/stages/stage_bomb.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

namespace {

constexpr float kTracerSpeed = 10;
constexpr float kSearchPause = 0.15f;

}  // namespace

void StageLevels::Describe(Type<StageLevels>& type) {
  type.Field("fireRate", &StageLevels::fireRate);
  type.Field("damage", &StageLevels::damage);
  type.Field("bombRadius", &StageLevels::bombRadius);
}

void Ship3AimTurretSystem::Describe(Type<Ship3AimTurretSystem>& type) {
  using T = Ship3AimTurretSystem;
  type.Field("leftTurretTower", &T::leftTurretTower).Required();
  type.Field("rightTurretTower", &T::rightTurretTower).Required();
  type.Field("leftShotSource", &T::leftShotSource);
  type.Field("rightShotSource", &T::rightShotSource);
  type.Field("bulletPrefab", &T::bulletPrefab);
  type.Field("bombPrefab", &T::bombPrefab);
  type.Field("bombDelayexplosion", &T::bombDelayexplosion);
  type.Field("stageLevels", &T::stageLevels).Required();
  type.Method("Enter", &T::Enter);
  type.Method("Exit", &T::Exit);
}

void Ship3AimTurretSystem::Start() {
  // The -1 stands for a ship with no stored stage and makes Update return early.
  stageLevelIndex = Prefs::GetInt(ship_keys::Stage("Eagle"), -1);
  Log::Info("<color=yellow>ShipName</color>{}", stageLevelIndex);
}

void Ship3AimTurretSystem::Enter() {
  Log::Info("<color=magenta>XXX STAGE ENTER </color>");
  stageMode = true;
  // Replaces the number read in Start, since the stage being flown need not be the stored one.
  stageLevelIndex = shipData::StageInPlay("Eagle");
}

void Ship3AimTurretSystem::Exit() {
  Log::Info("<color=green>XXX STAGE Exit </color>");
  stageMode = false;
}

void Ship3AimTurretSystem::Update() {
  if (!stageMode || stageLevelIndex < 0) return;
  if (reloadTimeLeft > 0) reloadTimeLeft -= Time::delta();
  for (Ref<MoveEnemy>* target : {&targetL, &targetR}) {
    // An enemy that was switched off counts as lost, so the search can fill its side again.
    if (*target && !(*target)->object().active_in_hierarchy()) *target = nullptr;
  }
  // The search dies whenever the ship blinks out.
  if ((!targetL || !targetR) && !findTargetRoutine.running()) findTargetRoutine = StartRoutine(FindTarget());

  TurretTurn(leftTurretTower, targetL);
  TurretTurn(rightTurretTower, targetR);
  // One target is enough for a volley. With none, the spent reload isn't renewed, so the turrets
  // fire on the first frame that has a target.
  if (reloadTimeLeft > 0 || (!targetL && !targetR)) return;
  // Stages count from 0, so stage 0 asks for entry 1.
  const StageLevels& level = EntryForLevel(stageLevels, stageLevelIndex + 1);
  reloadTimeLeft = level.fireRate;
  Shoot(leftShotSource, targetL, level);
  Shoot(rightShotSource, targetR, level);
}

// Fills the left side first, then the right. Nothing keeps the two picks apart, so both turrets
// may get the same enemy.
Routine Ship3AimTurretSystem::FindTarget() {
  co_await NextFrame();
  while (!targetL || !targetR) {
    if (MoveEnemy::AllEnemies.empty()) {
      // Waits in real time, so slow motion doesn't stretch the search. The check for an empty list
      // also keeps Pick from having nothing to choose from.
      co_await RealSeconds(kSearchPause);
    } else {
      (targetL ? targetR : targetL) = Random::Pick(MoveEnemy::AllEnemies);
    }
  }
  co_await NextFrame();
}

void Ship3AimTurretSystem::TurretTurn(Ref<SceneObject> tower, Ref<MoveEnemy> target) const {
  // Subtracting 90 suits a tower drawn pointing up: a target straight above has the angle 90 and
  // gives rotation 0.
  if (target) tower->SetRotation(AngleOf(Vec2(target->Position() - tower->position())) - 90);
}

void Ship3AimTurretSystem::Shoot(Ref<SceneObject> source, Ref<MoveEnemy> target, const StageLevels& level) const {
  // The target is checked here because a volley also goes off when only one side has one.
  if (!source || !target || !bulletPrefab || !bombPrefab) return;
  Instantiate(bulletPrefab)->Initialize(source->position(), target->Position(), 0, 0, kTracerSpeed);
  // The bomb is placed where the target is at this moment, without waiting for the tracer to get
  // there.
  const Ref<StageBomb> bomb = Instantiate(bombPrefab, {.position = target->Position()});
  bomb->delayExploding = bombDelayexplosion;
  bomb->damage = level.damage;
  bomb->bombRadius = level.bombRadius;
}

}  // namespace voidlark
