/*
 * Enters the ship's component types in the registry: player, weapons, stages, shot patterns,
 * projectiles and status effects, with the drones and shields added by RegisterCompanions. A new
 * component of the ship belongs in the group of its kind.
 */
#include "ship/register.h"

#include "platform/content/registry.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/projectiles/area_damage.h"
#include "ship/projectiles/bomb_bullet.h"
#include "ship/projectiles/boomerang.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/projectiles/player_laser.h"
#include "ship/projectiles/seeking_bullets.h"
#include "ship/ship_data.h"
#include "ship/ship_drag_control.h"
#include "ship/skin.h"
#include "ship/stages/player_stage_indicator.h"
#include "ship/stages/ship3_aim_turret_system.h"
#include "ship/stages/ship7_stage_rotate_laser.h"
#include "ship/stages/stage_bomb.h"
#include "ship/status/chainlighting_status.h"
#include "ship/status/infect_enemy.h"
#include "ship/weapons/muzzle_flash.h"
#include "ship/weapons/player_bomb_weapon.h"
#include "ship/weapons/player_bullet_pattern_weapon.h"
#include "ship/weapons/player_cannon_weapon.h"
#include "ship/weapons/player_cluster_weapon.h"
#include "ship/weapons/player_laser_weapon.h"
#include "ship/weapons/player_tracker_weapon.h"
#include "ship/weapons/sweeping_patterns.h"

namespace voidlark {

void RegisterShip(Registry& registry) {
  // The companions come in through this call, so a caller needs only RegisterShip and must not add
  // them again.
  RegisterCompanions(registry);
  registry.Add<gameSkills, Player, ShipDragControl, shipData, updateShipData, Skin>();
  registry.Add<PlayerCannonWeapon, PlayerClusterWeapon, PlayerTrackerWeapon, MuzzleFlash>();
  registry.Add<PlayerBombWeapon, PlayerBulletPatternWeapon, PlayerLaserWeapon, PlayerLaser>();
  registry.Add<PlayerStageIndicator, Ship3AimTurretSystem, Ship7StageRotateLaser, StageBomb>();
  registry.Add<CasterPatternSimple, CasterPatternTorch, CasterPatternDynamic, CasterPatternPingPong,
               CasterPatternPingPongTracker, CasterPatternAnimatedCycle>();
  // Shared bases such as PlayerProjectile are not listed; TargetBullet and HomingBullet take in
  // its fields by calling Extends in their Describe.
  registry.Add<BulletBehavior, AreaDamage, TargetBullet, HomingBullet, ClusterBomb, Boomerang, bombBullet,
               colliderAnimation, PlayerProjectileBlocker>();
  // StatusEffectToEnemy has no include of its own here; player_laser.h brings in its header.
  registry.Add<StatusEffectToEnemy, ChainlightingStatus, InfectEnemy>();
}

}  // namespace voidlark
