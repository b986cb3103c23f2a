#include "enemies/register.h"

#include "enemies/formation/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/content/registry.h"
#include "play/waves/level_difficulty_data.h"
#include "play/waves/spawn_chicken.h"
#include "play/waves/wave_layout.h"

namespace voidlark {

void RegisterEnemyComponents(Registry& registry) {
  registry.Add<LevelDifficultyData, wavePrefabsData, loadPrefab, WaveLayout, SpawnChicken>();
  registry.Add<EnemyHouseContainer, RandomBulletEnemy, ChickenControl, MoveEnemy>();
  registry.Add<BulletEnemy, BulletDuoiPlayer, BulletDuoiPlayer1>();
}

}  // namespace voidlark
