/*
 * Combines three sources into the values that play reads: skill indexes from the stored
 * preferences, percent steps held by the component, and multipliers from the remote configuration.
 * Restart makes sure that the database exists, then reads the indexes and works out every result,
 * and the order matters because each step uses the one before. It runs at the start and each time
 * the Main scene loads, so a level stored in the meantime takes effect then.
 */
#include "ship/game_skills.h"

#include "foundation/services/database.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "play/boosters/press_button.h"

namespace voidlark {

namespace {

// Pairs each stored key with the field it fills. The two shield indexes share one key, as do the
// two stage indexes, so one stored level improves both values of the pair.
constexpr std::pair<std::string_view, int gameSkills::*> kStoredIndexes[] = {
    {skill_keys::kBossShotDelay, &gameSkills::bossShotDelay_Index},
    {skill_keys::kBossBulletSpeed, &gameSkills::bossBulletSpeed_Index},
    {skill_keys::kShieldTime, &gameSkills::shield_ActiveTime_Index},
    {skill_keys::kShieldTime, &gameSkills::shield_Delay_Index},
    {skill_keys::kStageTime, &gameSkills::stageActivationTime_Index},
    {skill_keys::kStageTime, &gameSkills::stageActiveTime_Index},
    {skill_keys::kPlayerDamage, &gameSkills::playerDamage_Index},
    {skill_keys::kGemChance, &gameSkills::gemWinningChance_Index},
    {skill_keys::kSuperTime, &gameSkills::superTime_Index},
    {skill_keys::kBombDamage, &gameSkills::bombDamageMultiplier_Index},
    {skill_keys::kDroneLife, &gameSkills::droneLife_Index},
    {skill_keys::kDroneDropRate, &gameSkills::droneDropRate_Index},
    {skill_keys::kEnemyBulletRate, &gameSkills::enemyBulletRateMultiplier_Index},
    {skill_keys::kEnemyBulletSpeed, &gameSkills::enemyBulletSpeedMultiplier_Index},
    {skill_keys::kEnemySpeed, &gameSkills::enemySpeedMultiplier_Index},
};

// Clamped here as well as on reading, because the index fields are public and the array has only
// entries 0 to 11.
float Percent(const gameSkills::Steps& steps, int index) {
  return static_cast<float>(steps[std::clamp(index, 0, gameSkills::kLevelCount - 1)]);
}
// A base of 6 with a step of 50 gives 9.
float Raised(float base, const gameSkills::Steps& steps, int index) {
  return base * (100 + Percent(steps, index)) / 100;
}
// A base of 30 with a step of 20 gives 24.
float Lowered(float base, const gameSkills::Steps& steps, int index) {
  return base * (100 - Percent(steps, index)) / 100;
}

}  // namespace

void gameSkills::Describe(Type<gameSkills>& type) {
  type.Field("Gameover_wheel_rate", &gameSkills::Gameover_wheel_rate);
  type.Field("bossShotDelay", &gameSkills::bossShotDelay);
  type.Field("bossBulletSpeed", &gameSkills::bossBulletSpeed);
  type.Field("shield_ActiveTime", &gameSkills::shield_ActiveTime);
  type.Field("Shield_Delay_Time", &gameSkills::Shield_Delay_Time);
  type.Field("stageActivationTime", &gameSkills::stageActivationTime);
  type.Field("stageActiveTime", &gameSkills::stageActiveTime);
  type.Field("playerDamage", &gameSkills::playerDamage);
  type.Field("gemWinningChance", &gameSkills::gemWinningChance);
  type.Field("superTime", &gameSkills::superTime);
  type.Field("bombDamageMultiplier", &gameSkills::bombDamageMultiplier);
  type.Field("droneLife", &gameSkills::droneLife);
  type.Field("droneDropRate", &gameSkills::droneDropRate);
  type.Field("enemyBulletRateMultiplier", &gameSkills::enemyBulletRateMultiplier);
  type.Field("enemyBulletSpeedMultiplier", &gameSkills::enemyBulletSpeedMultiplier);
  type.Field("enemySpeedMultiplier", &gameSkills::enemySpeedMultiplier);
}

void gameSkills::InitializeInstance() {
  // A repeated call, or a copy that is not kept, returns before subscribing, so a scene load
  // triggers one recalculation.
  if (Instance.get() == this || !KeepFirstCopy(Instance, *this)) return;
  Scenes::loaded().Subscribe(this, [this](const std::string& scene) {
    if (scene == "Main") Restart();
  });
}

void gameSkills::Restart() {
  Database::CreateInstance();
  getActualSkillsValue();
}

void gameSkills::getuserIndex() {
  // The field's current value serves as the default for a missing key. A stored 20 is cut to 11,
  // the last step.
  for (const auto& [key, index] : kStoredIndexes)
    this->*index = std::clamp(Prefs::GetInt(key, this->*index), 0, kLevelCount - 1);
}

void gameSkills::getActualSkillsValue() {
  getuserIndex();
  const auto remote = Database::GetPercentage;
  // Some values are divided by it, so a remote 0 must not get through.
  const float difficulty = std::max(remote(Database::KeyGameDifficultyMultiplier), 0.01f);

  // The step is added as a fraction of 1, not as a share of the default, and difficulty shortens
  // the delay: default 1, step 20, remote multiplier 1 and difficulty 2 give 1.2 / 2 = 0.6
  // seconds.
  actualBossShotDelay = remote(Database::KeyBossShotDelayMultiplier) *
                        (defaultBossShotDelay + Percent(bossShotDelay, bossShotDelay_Index) / 100) / difficulty;
  // Here difficulty multiplies and the level subtracts: with the same numbers, 2 * (1 - 0.2) =
  // 1.6.
  actualBossBulletSpeed = difficulty * remote(Database::KeyBossBulletSpeedMultiplier) *
                          (defaultBossBulletSpeed - Percent(bossBulletSpeed, bossBulletSpeed_Index) / 100);
  // Difficulty divides, so a harder game weakens the player: a step of 50 at difficulty 1.5 gives
  // 1.5 / 1.5 = 1.
  actualPlayerDamage = remote(Database::KeyPlayerDamageMultiplier) *
                       (defaultPlayerDamage + Percent(playerDamage, playerDamage_Index) / 100) / difficulty;

  // The shield and stage times depend on the stored level alone; neither difficulty nor a remote
  // multiplier touches them.
  actual_Shield_ActiveTime = Raised(default_Shield_ActiveTime, shield_ActiveTime, shield_ActiveTime_Index);
  actual_Shield_Delay_Time = Lowered(default_Shield_Delay_Time, Shield_Delay_Time, shield_Delay_Index);
  actualStageActivationTime = Lowered(defaultStageActivationTime, stageActivationTime, stageActivationTime_Index);
  actualStageActiveTime = Raised(defaultStageActiveTime, stageActiveTime, stageActiveTime_Index);
  // The step is added in percentage points, not scaled: 30 with a step of 15 gives 45, where
  // Raised would give 34.5.
  actualGemWinningChance = defaultGemWinningChance + Percent(gemWinningChance, gemWinningChance_Index);
  actualSuperTime = remote(Database::KeySuperTimeMultiplier) * Raised(defaultSuperTime, superTime, superTime_Index);
  actualBombDamageMultiplier = Raised(defaultBombDamageMultiplier, bombDamageMultiplier, bombDamageMultiplier_Index);
  // A drone copies this when it is enabled, so a new value reaches only drones enabled afterwards.
  actualDroneLife = Raised(defaultDroneLife, droneLife, droneLife_Index);
  actualDroneDropRate = Raised(defaultDroneDropRate, droneDropRate, droneDropRate_Index);

  // The three enemy values grow with difficulty and shrink with the player's level: a default of
  // 1, a step of 10, a remote multiplier of 1 and difficulty 2 give 2 * 0.9 = 1.8.
  actualEnemyBulletRateMultiplier =
      difficulty * remote(Database::KeyEnemyBulletRateMultiplier) *
      Lowered(defaultEnemyBulletRateMultiplier, enemyBulletRateMultiplier, enemyBulletRateMultiplier_Index);
  actualEnemyBulletSpeedMultiplier =
      difficulty * remote(Database::KeyEnemyBulletSpeedMultiplier) *
      Lowered(defaultEnemyBulletSpeedMultiplier, enemyBulletSpeedMultiplier, enemyBulletSpeedMultiplier_Index);
  actualEnemySpeedMultiplier = difficulty * remote(Database::KeyEnemySpeedMultiplier) *
                               Lowered(defaultEnemySpeedMultiplier, enemySpeedMultiplier, enemySpeedMultiplier_Index);

  // The button holds its own copies of the shield times, so they must be written again after each
  // recalculation. There may be no button, and then this is skipped.
  if (const Ref<pressButton> button = pressButton::instance) {
    button->shieldActivatedTimer = actual_Shield_ActiveTime;
    button->shieldTimer = actual_Shield_Delay_Time;
  }
}

// The stored level never goes down: with 5 stored, an index of 3 changes nothing, while 20 stores
// 11. Only the preference is written; the actual values follow at the next getActualSkillsValue.
void gameSkills::RaiseStoredIndex(std::string_view key, int index) {
  Prefs::SetInt(key, std::max(Prefs::GetInt(key), std::min(index, kLevelCount - 1)));
  Prefs::Save();
}

}  // namespace voidlark
