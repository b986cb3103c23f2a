/*
 * Sets an enemy house up each time it is enabled and passes on the role of firing house when it is
 * disabled. Enabling copies the shared catalogue, takes over the settings of one difficulty
 * record, publishes the difficulty's factors and scales the fire by the player's skills. The order
 * matters, because the unscaled fire must be saved before the skills are applied. The static
 * `instance` names the one house that fires.
 */
#include "enemies/house/random_bullet_enemy.h"

#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "menus/map/before_play.h"
#include "modes/boss_selector.h"
#include "platform/storage/prefs.h"
#include "play/level_manager.h"
#include "play/pickups/move_item.h"
#include "ship/game_skills.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

// Serves as the number of records a container must have, the bound for `val`, and the number of
// leading children that are not enemies.
constexpr int kDifficulties = 3;
constexpr std::string_view kContainerTemplate = "EnemyContainer/enemyHousePrefabsContainer";

/// Lets a booster chosen on the pre-level screen fall from the top, once.
void DropBooster(std::string_view key, int button, Ref<SceneObject> pickup, float x) {
  // The flag is cleared and saved before the release, so the first house to start uses the booster
  // up and later ones drop nothing.
  if (Prefs::GetInt(key) != 1) return;
  Prefs::SetInt(key, 0);
  Prefs::Save();
  BeforePlay::buttonStatus[button] = false;
  MoveItem::Release(pickup, {x, 6, 0}, {x, -6, 0});
}

}  // namespace

void RandomBulletEnemy::Describe(Type<RandomBulletEnemy>& type) {
  DescribeFields(type);
  type.Field("id", &RandomBulletEnemy::id);
  type.Field("isEnemyContainer", &RandomBulletEnemy::isEnemyContainer);
  type.Field("enemyContainer", &RandomBulletEnemy::enemyContainer);
  type.Field("stagePrefab", &RandomBulletEnemy::stagePrefab);
}

void RandomBulletEnemy::OnLoaded() {
  if (isEnemyContainer && enemyContainer.size() != kDifficulties)
    throw std::runtime_error("expected three records: normal, hard and insane");
  // Now rather than in the middle of a fight.
  MoveEnemy::hitVfxPrefab();
  LoadTemplate(kContainerTemplate);
}

// Runs again on each enabling, so each step must bear repeating.
void RandomBulletEnemy::OnEnable() {
  LoadCatalogue();
  cnt = isEnemyContainer ? kDifficulties : 0;
  // Saves the authored fire once, because `fire` is scaled afterwards. With a rate of 20 and a
  // factor of 0.5, each enabling gives 10; starting from the scaled value, the second would give
  // 5.
  if (!isSavedDefaultvalues) saveDefaultValue();
  if (isEnemyContainer) containerInit();
  // Comes after containerInit so that the boss's difficulty overrides the one from the level's
  // stars.
  if (GameStateIs(GameState::BossGame)) PublishMultipliers(bossSelector::actualBossDificulty);
  reInit();

  instance = this;
  Log::Info("Drop INSTANCE: {} {}", object().root()->name(), id);
  for (const Ref<shipData> record : shipsData) {
    if (record) record->Enable();
  }
  // With shot_after_last_enemy set no timer is started; MayFire then sets isShoot itself.
  isShoot = false;
  if (!shot_after_last_enemy) firstShotReset();
  ApplySkills();
  Invoke(&RandomBulletEnemy::globalCHK, 0.1f);
}

void RandomBulletEnemy::Start() {
  getBuyedShip();
  getBuyedDrone();
  getBuyedShield();
  DropBooster(keys::kBoosterPower, 2, PowerPrefab, 1);
  DropBooster(keys::kBoosterBullet, 4, itemPrefab, -1);
}

// Passes `instance` to another house if one is found, the last in the list if there are several.
// Otherwise it stays empty, and the next house to update claims it.
void RandomBulletEnemy::OnDisable() {
  reInit();
  if (instance.get() != this) return;
  instance = nullptr;
  for (const Ref<RandomBulletEnemy> other : FindAllOfType<RandomBulletEnemy>()) {
    if (other.get() != this) instance = other;
  }
}

// The container is static, so houses share one copy and it is instantiated only while the
// reference is empty. The cast limits the assignment to the catalogue's lists.
void RandomBulletEnemy::LoadCatalogue() {
  if (!EHP_Container)
    EHP_Container = Instantiate(LoadTemplate(kContainerTemplate))->GetComponent<EnemyHouseContainer>();
  static_cast<DropCatalogue&>(*this) = *EHP_Container;
}

void RandomBulletEnemy::saveDefaultValue() {
  s_fire = fire;
  s_fire_die = fire_die;
  isSavedDefaultvalues = true;
  Log::Info("### Bullet Saved Value {}", s_fire.rateSpawn);
}

void RandomBulletEnemy::containerInit() {
  // The records are houses too; switched off, they do not act as such beside their parent.
  for (const Ref<RandomBulletEnemy> record : enemyContainer) record->object().SetActive(false);
  // The level's saved stars choose the record, and without a saved value `val` stays as it was.
  // The clamp below turns 3 stars into 2, the insane record.
  val = Prefs::GetInt(keys::LevelStars(LevelManager::AdventureLevelIndex()), val);
  Log::Info("KD val: {}", val);
  val = std::clamp(val, 0, kDifficulties - 1);
  // Copies the settings alone, leaving the id, the catalogue and the private state as they are.
  // The fire is then saved again, as the record has replaced it.
  static_cast<HouseSettings&>(*this) = *enemyContainer[val];
  timecount = 0;
  saveDefaultValue();
  PublishMultipliers(val);
}

// An index outside 0 to 2 leaves the previous factors in force. With the default settings, 1
// publishes 1.5 for both speed and health.
void RandomBulletEnemy::PublishMultipliers(int difficulty) {
  if (difficulty < 0 || difficulty >= kDifficulties) return;
  actualEnemySpeedMultyply =
      std::array{normalEnemy_Speed_Multiplyer, hardEnemy_Speed_Multiplyer, insaneEnemy_Speed_Multiplyer}[difficulty];
  actualEnemyHealthMultyply =
      std::array{normalEnemy_Health_Multiplyer, hardEnemy_Health_Multiplyer, insaneEnemy_Healt_Multiplyer}[difficulty];
}

// Scales from the saved fire, never from the current one. If no skills are found, both factors are
// 1 and the fire stays as authored.
void RandomBulletEnemy::ApplySkills() {
  if (const Ref<SceneObject> holder = gameSkills::Instance ? nullptr : Find("gameSkills")) {
    if (const Ref<gameSkills> skills = holder->GetComponent<gameSkills>()) skills->InitializeInstance();
  }
  const Ref<gameSkills> skills = gameSkills::Instance;
  const float rate = skills ? skills->actualEnemyBulletRateMultiplier : 1;
  const float speed = skills ? skills->actualEnemyBulletSpeedMultiplier : 1;
  fire = s_fire.Scaled(rate, speed);
  fire_die = s_fire_die.Scaled(rate, speed);
  Log::Info("### Bullet Rate alap: {} {}", fire.rateSpawn, s_fire.rateSpawn);
}

// Zeroes the house's own copy and not the records, so containerInit brings the rates back and
// OnEnable has to schedule this again. Without a manager nothing changes.
void RandomBulletEnemy::globalCHK() {
  const Ref<LevelManagerBase> manager = LevelManagerBase::BaseInstance;
  if (!manager) return;
  if (manager->IsGlobalShieldSystem()) rateShield_die = MaxShieldSpawn_die = rateShield = MaxShieldSpawn = 0;
  if (manager->IsGlobalStageSystem()) rateStage_die = MaxStageSpawn_die = rateStage = MaxStageSpawn = 0;
}

// The stage and diamond counters are not touched here.
void RandomBulletEnemy::reInit() {
  spawnDrone = spawnDrone_die = spawnShield = spawnShield_die = 0;
  SpawnedPower = SpawnedPower_die = SpawnedItem_die = SpawnedShip_die = 0;
}

}  // namespace voidlark
