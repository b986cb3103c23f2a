/*
 * Deals one blast around the weapon: Shoot shows the effect at the level's radius, then damages
 * the active enemies within that same radius.
 */
#include "ship/weapons/player_bomb_weapon.h"

#include "enemies/move_enemy.h"
#include "platform/core/random.h"

namespace voidlark {

void PlayerBombWeapon::Level::Describe(Type<Level>& type) {
  type.Extends<ShotLevel>();
  type.Field("bulletRadius", &Level::bulletRadius);
}

void PlayerBombWeapon::Describe(Type<PlayerBombWeapon>& type) {
  type.Extends<ReloadingWeapon>();
  type.Field("levels", &PlayerBombWeapon::levels);
  type.Field("visualPrefab", &PlayerBombWeapon::visualPrefab).Required();
  type.Field("damageRange", &PlayerBombWeapon::damageRange);
}

void PlayerBombWeapon::Shoot() {
  constexpr float kBlastSeconds = 1.2f;
  const float radius = EntryForLevel(levels, CurrentLevel()).bulletRadius;
  AttachEffect(visualPrefab, object(), radius, kBlastSeconds);

  // Drawn once, so all enemies in a blast share it; a damageRange of 0.25 gives a factor from 0.75
  // to 1.25.
  const float luck = Random::Range(1 - damageRange, 1 + damageRange);
  // Loops over a copy, because Damage may kill an enemy and so change the list.
  for (const Ref<MoveEnemy>& enemy : std::vector(MoveEnemy::AllEnemies)) {
    if (!enemy || !enemy->object().active_in_hierarchy()) continue;
    // Only x and y count, and an enemy right on the edge is hit.
    if (glm::distance(Vec2(enemy->Position()), Vec2(object().position())) <= radius)
      enemy->Damage(luck * (enemy->isBoss ? bulletBossDamage : bulletDamage), false);
  }
}

}  // namespace voidlark
