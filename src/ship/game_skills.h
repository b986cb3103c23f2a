#pragma once

#include <array>
#include <string_view>

#include "foundation/i_singleton.h"
#include "platform/scene/component.h"

namespace voidlark {

/// The stored skill levels, each an index 0..11.
namespace skill_keys {
inline constexpr std::string_view kBossShotDelay = "bossShotDelay_Index";
inline constexpr std::string_view kBossBulletSpeed = "bossBulletSpeed_Index";
inline constexpr std::string_view kShieldTime = "shield_ActiveTime_Index";
inline constexpr std::string_view kStageTime = "stageActivationTime_Index";
inline constexpr std::string_view kPlayerDamage = "playerDamage_Index";
inline constexpr std::string_view kGemChance = "gemWinningChance_Index";
inline constexpr std::string_view kSuperTime = "superTime_Index";
inline constexpr std::string_view kBombDamage = "bombDamageMultiplier_Index";
inline constexpr std::string_view kDroneLife = "droneLife_Index";
inline constexpr std::string_view kDroneDropRate = "droneDropRate_Index";
inline constexpr std::string_view kEnemyBulletRate = "enemyBulletRateMultiplier_Index";
inline constexpr std::string_view kEnemyBulletSpeed = "enemyBulletSpeedMultiplier_Index";
inline constexpr std::string_view kEnemySpeed = "enemySpeedMultiplier_Index";
}  // namespace skill_keys

/// Turns the player's skill levels and the remote multipliers into the numbers that play uses: the `actual...` fields.
/// One lives for the whole run.
class gameSkills : public Component, public ISingleton {
 public:
  static void Describe(Type<gameSkills>& type);

  static constexpr int kLevelCount = 12;
  /// What each level of a skill is worth, in percent.
  using Steps = std::array<int, kLevelCount>;

  static inline Ref<gameSkills> Instance;

  /// The chance, in percent, that a result screen offers the prize wheel.
  int Gameover_wheel_rate = 59;

  // One skill a row: its level less one, its value before any level, its steps and the result. Times are seconds.
  // clang-format off
  int bossShotDelay_Index = 0;              float defaultBossShotDelay = 1;              Steps bossShotDelay{};              float actualBossShotDelay = 0;
  int bossBulletSpeed_Index = 0;            float defaultBossBulletSpeed = 1;            Steps bossBulletSpeed{};            float actualBossBulletSpeed = 0;
  int shield_ActiveTime_Index = 0;          float default_Shield_ActiveTime = 40;        Steps shield_ActiveTime{};          float actual_Shield_ActiveTime = 0;
  int shield_Delay_Index = 0;               float default_Shield_Delay_Time = 30;        Steps Shield_Delay_Time{};          float actual_Shield_Delay_Time = 0;
  int stageActivationTime_Index = 0;        float defaultStageActivationTime = 40;       Steps stageActivationTime{};        float actualStageActivationTime = 0;
  int stageActiveTime_Index = 0;            float defaultStageActiveTime = 30;           Steps stageActiveTime{};            float actualStageActiveTime = 0;
  int playerDamage_Index = 0;               float defaultPlayerDamage = 1;               Steps playerDamage{};               float actualPlayerDamage = 0;
  int gemWinningChance_Index = 0;           float defaultGemWinningChance = 30;          Steps gemWinningChance{};           float actualGemWinningChance = 0;
  int superTime_Index = 0;                  float defaultSuperTime = 6;                  Steps superTime{};                  float actualSuperTime = 0;
  int bombDamageMultiplier_Index = 0;       float defaultBombDamageMultiplier = 10;      Steps bombDamageMultiplier{};       float actualBombDamageMultiplier = 0;
  int droneLife_Index = 0;                  float defaultDroneLife = 6;                  Steps droneLife{};                  float actualDroneLife = 0;
  int droneDropRate_Index = 0;              float defaultDroneDropRate = 30;             Steps droneDropRate{};              float actualDroneDropRate = 0;
  int enemyBulletRateMultiplier_Index = 0;  float defaultEnemyBulletRateMultiplier = 1;  Steps enemyBulletRateMultiplier{};  float actualEnemyBulletRateMultiplier = 0;
  int enemyBulletSpeedMultiplier_Index = 0; float defaultEnemyBulletSpeedMultiplier = 1; Steps enemyBulletSpeedMultiplier{}; float actualEnemyBulletSpeedMultiplier = 0;
  int enemySpeedMultiplier_Index = 0;       float defaultEnemySpeedMultiplier = 1;       Steps enemySpeedMultiplier{};       float actualEnemySpeedMultiplier = 0;
  // clang-format on

  SceneObject& gameObject() const override { return object(); }
  void InitializeInstance() override;
  /// The same as `getActualSkillsValue`, creating the remote configuration if need be.
  void Restart();
  /// Reads the stored levels; a missing key leaves its level as it was.
  void getuserIndex();
  /// Reads the stored levels and works out every value.
  void getActualSkillsValue();

  /// Stores a level that a drone or a shield brings with it, unless the player has paid for a higher one.
  static void RaiseStoredIndex(std::string_view key, int index);

 private:
  void Start() override { Restart(); }
};

}  // namespace voidlark
