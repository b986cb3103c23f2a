/*
 * Measures how fast a boss loses health and lets keys change the ship's fire level. One component
 * looks for the boss until it has it, then compares its health once a second with the previous
 * reading. The other finds the player shortly after the start and writes the level straight into
 * it. Each waits quietly until its search has succeeded.
 */
#include "foundation/developer/power_test.h"

#include "enemies/move_enemy.h"
#include "foundation/cheats.h"
#include "platform/input/input.h"
#include "platform/ui/print.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"

namespace voidlark {

void powerTest::Describe(Type<powerTest>& type) {
  type.Field("boss", &powerTest::boss);
  type.Field("printText", &powerTest::printText);
}

void powerTest::Start() {
  Invoke(&powerTest::findEnemy, 0.1f);
  InvokeRepeating(&powerTest::printDamage, 0, 1);
}

void powerTest::findEnemy() {
  if (const Ref<SceneObject> found = FindWithTag("boss")) boss = found->GetComponent<MoveEnemy>();
  if (!boss) {
    // The search repeats every half second until a tagged object with a `MoveEnemy` turns up, so
    // the boss may appear late.
    Invoke(&powerTest::findEnemy, 0.5f);
    return;
  }
  // The first reading counts from the health the boss had when it was found, not from nothing.
  oldDamage = actualDamage = boss->Heath;
}

void powerTest::printDamage() {
  if (boss) {
    actualDamage = boss->Heath;
    // A fall from 500 to 470 between two readings prints a damage of 30 and a health of 470.
    PrintTo(printText, "Damage: {}  Actual healt: {}", oldDamage - actualDamage, actualDamage);
  }
  oldDamage = actualDamage;
}

void PowerTestDebugKeys::FindPlayer() {
  if (const Ref<SceneObject> ship = Find("Player")) playerScript = ship->GetComponentInChildren<Player>();
}

void PowerTestDebugKeys::LateUpdate() {
  constexpr int kHighestLevel = 16;
  if (!playerScript) return;
  // A reference, so the changes below act on the player's own value.
  int& level = playerScript->valuegun;
  const int before = level;
  if (DeveloperKeyPressed(Key::Digit1) && level < kHighestLevel) {
    Log::Info("<color=red> powerlevel UP</color>");
    ++level;
  }
  if (DeveloperKeyPressed(Key::Digit0) && level != 1) {
    Log::Info("<color=red> reset power level</color>");
    level = 1;
  }
  // Level 1 is the floor, so a press there must not take it to 0.
  if (DeveloperKeyPressed(Key::Digit2) && level != 1) {
    Log::Info("<color=red> reset powerlevel DOWN</color>");
    --level;
  }
  // Compared with the level before all three keys, so the game manager hears only of a real
  // change.
  if (level != before && GameManagerBehavior::Instance) GameManagerBehavior::Instance->SetPower(level);
}

}  // namespace voidlark
