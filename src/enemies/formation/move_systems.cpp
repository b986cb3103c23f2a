/*
 * Decides when an enemy leaves on a special move and which figures it gets; the flight itself
 * belongs to the enemy's `TryStart` methods. The base class counts down to a random pick or lets a
 * hit enemy go, and each subclass adds its own fields and a `Send` that forwards them. `Send` also
 * passes the system itself, which carries the flash settings. `Initialize` must come first, then
 * `Update` each frame.
 */
#include "enemies/formation/move_systems.h"

#include "platform/core/random.h"
#include "ship/player.h"

namespace voidlark {

void MoveSystem::Describe(Type<MoveSystem>& type) {
  type.Field("startOnTime", &MoveSystem::startOnTime);
  type.Field("startOnHit", &MoveSystem::startOnHit);
  type.Field("flashBeforeStart", &MoveSystem::flashBeforeStart);
  type.Field("flashInterval", &MoveSystem::flashInterval);
  type.Field("flashRate", &MoveSystem::flashRate);
  type.Field("initialDelay", &MoveSystem::initialDelay);
  type.Field("timeBetweenStarts", &MoveSystem::timeBetweenStarts);
}

void MoveSystem::Update() {
  // Zero or less means stopped: not initialised yet, or run out with `startOnTime` off.
  if (timeUntilNextStart <= 0) return;
  timeUntilNextStart -= Time::delta();
  if (timeUntilNextStart > 0) return;
  Ready = true;
  // Without timed starts the countdown runs once, just to open the way for hits.
  if (!startOnTime) return;
  OnTime();
  // With the defaults, enemies are sent after about 2, 2.7 and 3.4 seconds. An interval of 0 would
  // end the sends after the first.
  timeUntilNextStart = timeBetweenStarts;
}

void MoveSystem::OnTime() {
  // When no enemy is found the turn is lost, and the next try comes a full interval later.
  if (const Ref<MoveEnemy> enemy = FindFreeEnemy()) Send(*enemy);
}

void MoveSystem::OnHit(Ref<MoveEnemy> enemy) {
  // The countdown is left alone, so each hit after the first delay is tried.
  if (startOnHit && Ready && enemy) Send(*enemy);
}

Ref<MoveEnemy> MoveSystem::FindFreeEnemy() {
  // Draws may repeat, so a free enemy can be missed: with one free among five, ten draws miss it
  // about one time in nine. With no enemies the loop does not run, and nothing is picked from an
  // empty list.
  for (size_t draw = 0; draw < 2 * MoveEnemy::AllEnemies.size(); ++draw) {
    const Ref<MoveEnemy> enemy = Random::Pick(MoveEnemy::AllEnemies);
    if (enemy->IsFreeForMoveRoutine() && IsEnemyHigherThanPlayer(*enemy)) return enemy;
  }
  return {};
}

bool MoveSystem::IsEnemyHigherThanPlayer(const MoveEnemy& enemy) {
  // Without a player this is false for every enemy, so timed starts find nobody.
  return Player::instance && Player::instance->object().position().y < enemy.Position().y;
}

void ChaseSystem::Describe(Type<ChaseSystem>& type) {
  type.Extends<MoveSystem>();
  type.Field("enemyStartSpeed", &ChaseSystem::enemyStartSpeed);
  type.Field("enemyPeakSpeed", &ChaseSystem::enemyPeakSpeed);
  type.Field("enemyReturnSpeed", &ChaseSystem::enemyReturnSpeed);
  type.Field("enemyAcceleration", &ChaseSystem::enemyAcceleration);
  type.Field("peakHeight", &ChaseSystem::peakHeight);
  type.Field("decelerateToPeak", &ChaseSystem::decelerateToPeak);
}

void ChaseSystem::Send(MoveEnemy& enemy) const {
  // Several floats in a row: a swapped pair would still compile, so keep to the order
  // `TryStartChase` expects. The same goes for the other moves.
  enemy.TryStartChase(enemyStartSpeed, enemyPeakSpeed, enemyReturnSpeed, enemyAcceleration, peakHeight,
                      decelerateToPeak, *this);
}

void CircleSystem::Describe(Type<CircleSystem>& type) {
  type.Extends<MoveSystem>();
  type.Field("enemySpeed", &CircleSystem::enemySpeed);
  type.Field("circleRadius", &CircleSystem::circleRadius);
}

void CircleSystem::Send(MoveEnemy& enemy) const { enemy.TryStartCircle(enemySpeed, circleRadius, *this); }

void LaunchSystem::Describe(Type<LaunchSystem>& type) {
  type.Extends<MoveSystem>();
  type.Field("enemySpeed", &LaunchSystem::enemySpeed);
  type.Field("enemyStopTime", &LaunchSystem::enemyStopTime);
  type.Field("enemyReturnDelay", &LaunchSystem::enemyReturnDelay);
}

void LaunchSystem::Send(MoveEnemy& enemy) const {
  enemy.TryStartLaunch(enemySpeed, enemyStopTime, enemyReturnDelay, *this);
}

void JumpSystem::Describe(Type<JumpSystem>& type) {
  type.Extends<MoveSystem>();
  type.Field("enemyStartSpeed", &JumpSystem::enemyStartSpeed);
  type.Field("enemyReturnSpeed", &JumpSystem::enemyReturnSpeed);
  type.Field("enemyAcceleration", &JumpSystem::enemyAcceleration);
  type.Field("enemyReturnDelay", &JumpSystem::enemyReturnDelay);
}

void JumpSystem::Send(MoveEnemy& enemy) const {
  enemy.TryStartJump(enemyStartSpeed, enemyReturnSpeed, enemyAcceleration, enemyReturnDelay, *this);
}

}  // namespace voidlark
