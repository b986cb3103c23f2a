/*
 * Runs a companion's life from Awake to its destruction and leaves the particulars to virtual
 * methods. It ends when its time runs out or when the ship or the running level is gone, and both
 * ways lead through Disable.
 */
#include "ship/companion.h"

#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/ship_data.h"

namespace voidlark {

void Companion::Describe(Type<Companion>& type) {
  type.Field("autoEnable", &Companion::autoEnable);
  type.Field("partingEffect", &Companion::partingEffect);
}

bool Companion::IsValidGameState() {
  return Player::instance && GameManagerBehavior::Instance && !GameManagerBehavior::Instance->gameOver;
}

shipData& Companion::Data() const { return *GetComponent<shipData>(); }

void Companion::Awake() {
  if (autoEnable) Enable();
}

// Level 3 gives step 2; levels 0 and 1 both give 0.
void Companion::ApplyLevel() { SetUpgrade(std::max(Data().Level() - 1, 0)); }

void Companion::Disable() {
  if (std::exchange(ended_, true)) return;
  Finish();
  AfterDisabled();
  ShowEffect(partingEffect, object().position());
  Destroy(object());
}

Routine Companion::TimedDisable() {
  while (LifeTimeLeft > 0) {
    co_await NextFrame();
    LifeTimeLeft -= Time::delta();
  }
  Disable();
}

void Companion::Update() {
  if (!IsValidGameState()) Disable();
  // `ended_` is read anew before each step: Disable may just have run because there is no ship to
  // follow, and Follow may end the companion too.
  if (!ended_) Follow(Player::instance->object().position());
  if (!ended_) AfterUpdate();
}

}  // namespace voidlark
