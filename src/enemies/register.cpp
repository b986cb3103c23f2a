/*
 * Hands the component types of the enemies, their guns, hazards and shots, and of the waves, to
 * the Registry it is given.
 */
#include "enemies/register.h"

#include "enemies/formation/chicken_control.h"
#include "enemies/guns/burst_shooters.h"
#include "enemies/guns/enemy_bomb.h"
#include "enemies/guns/enemy_laser.h"
#include "enemies/guns/enemy_shield.h"
#include "enemies/guns/gun_aim_script.h"
#include "enemies/hazards/black_hole.h"
#include "enemies/hazards/eh_full_row_attack.h"
#include "enemies/hazards/en_mine_deploy.h"
#include "enemies/hazards/extra_nehezites_manager.h"
#include "enemies/hazards/extra_nehezites_move.h"
#include "enemies/hazards/hazard_damage.h"
#include "enemies/hazards/laser_towers.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/content/registry.h"
#include "play/waves/level_difficulty_data.h"
#include "play/waves/spawn_chicken.h"
#include "play/waves/wave_layout.h"

namespace voidlark {

// The types go in as template arguments, so an undeclared or misspelt one stops the build instead
// of failing at run time. A type added here needs its header above.
void RegisterEnemyComponents(Registry& registry) {
  registry.Add<LevelDifficultyData, wavePrefabsData, loadPrefab, WaveLayout, SpawnChicken>();
  registry.Add<EnemyHouseContainer, RandomBulletEnemy, ChickenControl, MoveEnemy>();
  registry.Add<enemyBullet, enemyFollowBullet, enemyLaser, enemyShield, GunAimScript>();
  registry.Add<enemyBomb, playerDetector, enemyBombDamage>();
  registry.Add<ExtraNehezitesManager, ExtraNehezitesMove, HazardDamage, EH_FullRow_Attack, EN_Mine_Deploy>();
  registry.Add<EN_Beam_Flicker, EN_Laser_Head, EN_Laser_Tower_Manager>();
  registry.Add<EN_BlackHole_Manager, EN_BlackHole_meteorSetting>();
  // BulletDuoiPlayer and BulletDuoiPlayer1 both derive from EnemyProjectile and not from each
  // other, so each has its own entry. The shared base is not listed.
  registry.Add<BulletEnemy, BulletDuoiPlayer, BulletDuoiPlayer1>();
}

}  // namespace voidlark
