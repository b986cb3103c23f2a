#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace voidlark {

struct RemoteValue;

/// The balance values that can be changed from outside: `Database::GetPercentage(Database::KeyEnemySpeedMultiplier)`.
/// A read never waits, and gives the built-in default until a fetched value is active.
class Database : public Component {
 public:
  static constexpr std::string_view KeyPlayerDamageMultiplier = "Player_damage_multiplier";
  static constexpr std::string_view KeyEnemyBulletRateMultiplier = "Enemy_bullet_rate_multiplier";
  static constexpr std::string_view KeyEnemyBulletSpeedMultiplier = "Enemy_bullet_speed_multiplier";
  static constexpr std::string_view KeyEnemySpeedMultiplier = "Enemy_speed_multiplier";
  static constexpr std::string_view KeyBossShotDelayMultiplier = "Boss_shot_delay_multiplier";
  static constexpr std::string_view KeyBossBulletSpeedMultiplier = "Boss_bullet_speed_multiplier";
  static constexpr std::string_view KeySuperTimeMultiplier = "Super_time_Multiplier";
  static constexpr std::string_view KeyAdvIncreaseReward = "Adv_increase_reward";
  static constexpr std::string_view KeyAdvBaseReward = "Adv_base_reward";
  static constexpr std::string_view KeyGameDifficultyMultiplier = "Game_difficulty_multiplier";
  static constexpr std::string_view KeyAdmobMediation = "admob_mediation";
  static constexpr std::string_view KeyInterstitialTimer = "interstitial_timer";

  static inline Ref<Database> Instance;

  /// Does nothing if there is one. A read creates it too.
  static void CreateInstance();
  /// The service has its defaults.
  static bool Initialized() { return static_cast<bool>(Instance); }

  static int GetInt(std::string_view key);
  /// 150 gives 1.5.
  static float GetPercentage(std::string_view key);
  static bool GetBool(std::string_view key);
  static RemoteValue GetValue(std::string_view key);

  void Fetch() { StartTask(FetchAndActivate()); }

 private:
  void Awake() override;
  void OnFocus(bool focused) override;
  static Routine FetchAndActivate();
};

}  // namespace voidlark
