/*
 * Runs the life of a shield and offers the helpers that take enemy shots out of play. Enable loads
 * the record, sets the life time, claims the static ActiveShield and starts the timer; Finish
 * gives the claim up. In between, Follow keeps the shield on the ship, and trigger contacts are
 * narrowed down to enemy shots and passed to the virtual hooks.
 */
#include "ship/shields/shield.h"

#include "enemies/shots/enemy_projectile.h"
#include "platform/physics/queries.h"
#include "platform/scene/pool.h"
#include "play/level_manager_base.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/ship_data.h"

namespace voidlark {

void Shield::Describe(Type<Shield>& type) {
  type.Extends<Companion>();
  type.Field("powerTimeIncrease", &Shield::powerTimeIncrease);
}

void Shield::Enable() {
  if (!IsValidGameState()) {
    Log::Info("Destroying shield because game state is invalid!");
    return Destroy(object());
  }
  if (IsEnabled()) return;
  DisableActive();

  // The record comes first, as loading it raises the stored shield time and restarts the skills
  // that the next line reads. SetUpgrade adds to LifeTimeLeft, so the base must be set before the
  // level is applied and LifeTime copied after.
  Data().Enable();
  LifeTimeLeft = gameSkills::Instance->actual_Shield_ActiveTime;
  ApplyLevel();
  LifeTime = LifeTimeLeft;
  object().SetActive(true);
  ActiveShield = this;
  AfterEnabled();
  Log::Info("Shield enabled");
  StartRoutine(TimedDisable());
}

void Shield::Finish() {
  if (!IsEnabled()) return;
  ActiveShield = nullptr;
  Log::Info("Shield disabled");
}

void Shield::Follow(Vec3 ship) {
  // With no ship this is -1, so outside survival a shield with an ID of 0 or more is disabled.
  const int mounted = Player::CurrentShip ? Player::CurrentShip->actualShield : -1;
  if (!InSurvival() && mounted != Data().shipID) {
    Log::Info("Shieldpara! actual ship value:{} Data.ShipID:{} Shield name:{}", mounted, Data().shipID,
              object().name());
    return Disable();
  }
  object().SetPosition(ship + Vec3(0, 0, 1));
}

// Can reach zero or less at high steps; a caller that waits on it in a loop needs its own floor.
float Shield::FireRateAt(int step, float decrease) const { return Data().bullet_Fire_Rate - decrease * step; }

void Shield::OnTriggerEnter(Collider& other) {
  if (const Ref<EnemyProjectile> bullet = EnemyShotOf(other)) OnEnemyBulletEnter(*bullet);
}

void Shield::OnTriggerExit(Collider& other) {
  if (const Ref<EnemyProjectile> bullet = EnemyShotOf(other)) OnEnemyBulletExit(*bullet);
}

// Contacts also end while the shield is being destroyed.
void ShieldSurface::OnTriggerExit(Collider& other) {
  if (const Ref<Shield> shield = object().GetComponentInParent<Shield>()) shield->OnTriggerExit(other);
}

Ref<EnemyProjectile> EnemyShotOf(const Collider& collider) {
  return collider.object().GetComponentInParent<EnemyProjectile>();
}

void Absorb(EnemyProjectile& bullet, Ref<SceneObject> effect) {
  // Two colliders of one shot can turn up in the same sweep. This keeps the second from showing
  // the effect and returning the shot again.
  if (!bullet.object().active_in_hierarchy()) return;
  ShowEffect(effect, bullet.object().position());
  Pool::Return(bullet.object());
}

void AbsorbAround(Vec2 center, float radius, LayerMask layers, Ref<SceneObject> effect) {
  for (const Ref<Collider>& collider : OverlapCircle(center, radius, layers)) {
    if (const Ref<EnemyProjectile> bullet = collider ? EnemyShotOf(*collider) : nullptr) Absorb(*bullet, effect);
  }
}

}  // namespace voidlark
