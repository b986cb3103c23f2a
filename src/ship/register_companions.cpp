/*
 * Enters the drones, the shields, and the colliders and projectiles that shields use in the
 * registry, as the companion half of RegisterShip.
 */
#include "platform/content/registry.h"
#include "ship/drones/beam_drones.h"
#include "ship/drones/bomb_drones.h"
#include "ship/drones/gun_drones.h"
#include "ship/drones/turret_drones.h"
#include "ship/register.h"
#include "ship/shields/contact_shields.h"
#include "ship/shields/launcher_shields.h"
#include "ship/shields/pulse_shields.h"

namespace voidlark {

void RegisterCompanions(Registry& registry) {
  registry.Add<Drone1, Drone2, Drone3, Drone4, Drone5, Drone6, Drone7, Drone8, Drone9, Drone10, Drone3_addBurnDmg>();
  // AbsorbingShield and LauncherShield are absent because they are only bases, whose fields reach
  // the concrete shields through Extends.
  registry.Add<Shield1, Shield2, Shield3, Shield4, Shield5, Shield6, Shield7, Shield8, Shield9, Shield10>();
  registry.Add<ShieldSurface, Shield2_Collider, Shield3_Collider, Shield4_Collider>();
  registry.Add<ShieldShockWave, ShieldBomb, ShieldExplosion, ShieldBeam>();
}

}  // namespace voidlark
