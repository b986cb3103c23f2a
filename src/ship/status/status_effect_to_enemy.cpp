/*
 * Runs one effect on an enemy from Start: a shock spawns its picture once, while a burn hurts at
 * once and then books its own next tick.
 */
#include "ship/status/status_effect_to_enemy.h"

#include "enemies/move_enemy.h"
#include "foundation/effects/lifetime.h"
#include "platform/scene/pool.h"

namespace voidlark {

void StatusEffectToEnemy::Start() {
  if (statusVfx == StatusVfx::Shock) {
    Shocking();
    Invoke(&StatusEffectToEnemy::Destroy, activeTime);
  } else if (statusVfx == StatusVfx::Burn) {
    if (vfxPrefab) {
      // The picture needs a timer of its own, because Destroy removes this component and leaves
      // the enemy's children.
      Instantiate(vfxPrefab, {.parent = object()})->AddComponent<ObjectDestory>()->timer = activeTime;
      Invoke(&StatusEffectToEnemy::Destroy, activeTime);
    }
    Burning();
  }
}

void StatusEffectToEnemy::Burning() {
  // Booked before the test below, so a hidden enemy misses a tick but the burn goes on.
  Invoke(&StatusEffectToEnemy::Burning, cooldownTime);
  // A dead enemy lingers, hidden, for a moment: it must not die and score again.
  if (object().active_in_hierarchy()) GetComponent<MoveEnemy>()->Damage(damage, animateBoolState);
}

void StatusEffectToEnemy::Shocking() {
  if (std::exchange(shocking, true) || !vfxPrefab) return;
  Pool::Spawn(vfxPrefab, {.parent = object(), .rotation = 0, .local_position = Vec3(0)});
}

}  // namespace voidlark
