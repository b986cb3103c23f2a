/*
 * Strikes the ship when it enters the hazard's collider, unless a shield covers it, the level is
 * not live or god mode is on.
 */
#include "enemies/hazards/hazard_damage.h"

#include "enemies/ship_hit.h"
#include "foundation/cheats.h"
#include "platform/physics/collider.h"
#include "ship/player.h"

namespace voidlark {
namespace {

/// Only a shield that is all around the ship counts.
bool Shielded(Vec2 ship) {
  return std::ranges::any_of(FindAllWithTag("Shield"), [&](Ref<SceneObject> shield) {
    const Ref<Collider> collider = shield->GetComponent<Collider>();
    return collider && collider->enabled() && collider->bounds().Contains(ship);
  });
}

}  // namespace

void HazardDamage::OnTriggerEnter(Collider& other) {
  // Shielded comes last because it searches by tag, which is needed only once the other checks
  // have passed.
  if (GodMode::GM || !LevelIsLive() || !IsExposedShip(other.object()) || Shielded(other.object().position())) return;
  StrikeShip(*other.GetComponent<Player>(), EF_PlayerDie);
  VibrateIfWanted();
}

}  // namespace voidlark
