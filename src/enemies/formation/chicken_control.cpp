/*
 * Runs a wave's formation in one of two ways, chosen by `checkHunt`. With it,
 * `MakeArrayWithChicken` copies the house's children into slots, `AwaitHunt` lets a delay pass,
 * and `StepHunt` then sends slot after slot on a dive, round after round. Without it, `Update`
 * ticks the move systems in use and `OnEnemyHit` offers them the enemies that were hit.
 */
#include "enemies/formation/chicken_control.h"

#include "enemies/house/random_bullet_enemy.h"
#include "platform/scene/scenes.h"
#include "play/waves/spawn_chicken.h"

namespace voidlark {
namespace {

/// A house with more children than this sends no divers.
constexpr int kMostChildren = 59;

}  // namespace

void ChickenControl::Describe(Type<ChickenControl>& type) {
  type.Field("isNewGameSystem", &ChickenControl::isNewGameSystem);
  type.Field("ChickenHouse", &ChickenControl::ChickenHouse);
  type.Field("ChickenStartHunt", &ChickenControl::ChickenStartHunt);
  type.Field("willSpawnBullet", &ChickenControl::willSpawnBullet);
  type.Field("animationDelay", &ChickenControl::animationDelay);
  type.Field("finishedLevel", &ChickenControl::finishedLevel);
  type.Field("checkHunt", &ChickenControl::checkHunt);
  type.Field("timeBeginHunt", &ChickenControl::timeBeginHunt);
  type.Field("delayDeltaTime", &ChickenControl::delayDeltaTime);
  type.Field("timeHunt", &ChickenControl::timeHunt);
  type.Field("HeSovy", &ChickenControl::HeSovy);
  type.Field("HeSoElapse_time", &ChickenControl::HeSoElapse_time);
  type.Field("useChaseSystem", &ChickenControl::useChaseSystem);
  type.Field("useCircleSystem", &ChickenControl::useCircleSystem);
  type.Field("useLaunchSystem", &ChickenControl::useLaunchSystem);
  type.Field("useJumpSystem", &ChickenControl::useJumpSystem);
  type.Field("chaseSystemController", &ChickenControl::chaseSystemController);
  type.Field("circleSystemController", &ChickenControl::circleSystemController);
  type.Field("launchSystemController", &ChickenControl::launchSystemController);
  type.Field("jumpSystemController", &ChickenControl::jumpSystemController);
}

// Built anew on each call, so a changed flag counts at once. The pointers lead into this object.
std::array<std::pair<MoveSystem*, bool>, 4> ChickenControl::Systems() {
  return {{{&chaseSystemController, useChaseSystem},
           {&circleSystemController, useCircleSystem},
           {&launchSystemController, useLaunchSystem},
           {&jumpSystemController, useJumpSystem}}};
}

void ChickenControl::Start() {
  // Must come before the house is switched on below: only one that was active already is
  // remembered for `OnDisable`.
  if (ChickenHouse && ChickenHouse->active_self()) saved_ChickenHouse = ChickenHouse;
  SpawnChicken::animationDelay = animationDelay;

  if (!isNewGameSystem) SetActiveIfPresent(ChickenHouse, true);
  const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance;
  if (!house) return;
  house->begin = willSpawnBullet;
  if (isNewGameSystem) ChickenHouse = house->object();

  player = Find("Player");
  // Without a house or a player the systems keep a countdown of 0, which their `Update` takes as
  // not running.
  if (!player) return;
  for (const auto& [system, used] : Systems()) system->Initialize();
}

void ChickenControl::OnDisable() {
  if (!saved_ChickenHouse || Scenes::tearing_down()) return;
  // Off and on again, so that the house's components are enabled afresh before `reInit`.
  saved_ChickenHouse->SetActive(false);
  saved_ChickenHouse->SetActive(true);
  if (RandomBulletEnemy::instance) RandomBulletEnemy::instance->reInit();
}

void ChickenControl::Update() {
  if (beginHunt) return StepHunt();
  // A diving wave stays idle here until `AwaitHunt` sets `beginHunt`.
  if (checkHunt) return;
  for (const auto& [system, used] : Systems()) {
    if (used) system->Update();
  }
}

void ChickenControl::OnEnemyHit(Ref<MoveEnemy> enemy) {
  for (const auto& [system, used] : Systems()) {
    // A system ignores hits until its first countdown has run out. While `checkHunt` holds nothing
    // ticks it, so hits send nobody.
    if (used) system->OnHit(enemy);
  }
}

void ChickenControl::MakeArrayWithChicken() {
  if (ChickenHouse && ChickenHouse->child_count() <= kMostChildren) {
    // Of 50 children the first 35 get slots and the other 15 never dive; with 60 no slot is
    // filled. A child without a `MoveEnemy` leaves its slot as it was.
    for (int slot = 0; slot < std::min<int>(ChickenHouse->child_count(), kHuntSlots); ++slot) {
      const Ref<MoveEnemy> enemy = ChickenHouse->child(slot)->GetComponent<MoveEnemy>();
      if (!enemy) continue;
      enemy->HeSovy = HeSovy;
      enemy->HeSoelapse_time = HeSoElapse_time;
      chicken[slot] = enemy;
    }
  }
  StartRoutine(AwaitHunt());
}

Routine ChickenControl::AwaitHunt() {
  co_await Seconds(timeBeginHunt);
  if (checkHunt) beginHunt = true;
}

void ChickenControl::StepHunt() {
  timeCount += Time::delta();
  if (timeCount <= delayDeltaTime || !player) return;
  timeCount = 0;

  // Starting over takes a beat of its own. With ten enemies, slot 9 dives, the next beat runs
  // through the empty slots, the one after resets, and then slot 0 dives: 1.5 seconds at a delay
  // of 0.5.
  if (chickenCount >= kHuntSlots) {
    chickenCount = 0;
    for (const Ref<MoveEnemy> enemy : chicken) {
      if (enemy) enemy->elapse_time = 0;
    }
    return;
  }

  while (!chicken[chickenCount] && chickenCount < kHuntSlots - 1) ++chickenCount;
  // The search above stops at the last slot, 34, so the slot may still be empty here. The count
  // moves on either way, which is what brings the round to its end.
  if (const Ref<MoveEnemy> enemy = chicken[chickenCount++]) {
    enemy->checkInHunt = true;
    enemy->ChickenHouse = ChickenHouse;
    enemy->ChickenStartHunt = ChickenStartHunt;
    enemy->timeHunt = timeHunt;
    enemy->moveparabol(enemy->Position(), player->position(), timeHunt);
  }
}

}  // namespace voidlark
