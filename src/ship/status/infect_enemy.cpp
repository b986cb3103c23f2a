/*
 * Adds a status to each enemy that passes the tests and copies its own settings into it, in a
 * search that can book its own next run.
 */
#include "ship/status/infect_enemy.h"

#include "enemies/move_enemy.h"

namespace voidlark {

void InfectEnemy::Describe(Type<InfectEnemy>& type) {
  type.Field("startDelay", &InfectEnemy::startDelay);
  type.Field("againSearchEnemy", &InfectEnemy::againSearchEnemy);
  type.Field("statusVfx", &InfectEnemy::statusVfx);
  type.Field("vfxPrefab", &InfectEnemy::vfxPrefab);
  type.Field("damage", &InfectEnemy::damage);
  type.Field("cooldownTime", &InfectEnemy::cooldownTime);
  type.Field("LifeTime", &InfectEnemy::LifeTime);
}

void InfectEnemy::FindAllEnemies() {
  for (const Ref<MoveEnemy>& enemy : MoveEnemy::AllEnemies) {
    // An enemy that still has a status is passed over, so its time is not renewed: searching every
    // 2 seconds with a LifeTime of 5, a shock given at 0 is skipped at 2 and 4 and given anew at
    // 6.
    if (enemy->isBoss || !enemy->object().HasTag("enemy") || enemy->GetComponent<StatusEffectToEnemy>()) continue;
    const Ref<StatusEffectToEnemy> status = enemy->object().AddComponent<StatusEffectToEnemy>();
    status->statusVfx = statusVfx;
    status->vfxPrefab = vfxPrefab;
    status->damage = damage;
    status->cooldownTime = cooldownTime;
    status->activeTime = LifeTime;
  }
  if (againSearchEnemy != -1) Invoke(&InfectEnemy::FindAllEnemies, againSearchEnemy);
}

}  // namespace voidlark
