#pragma once

#include <array>
#include <optional>
#include <vector>

#include "online/pvp/pvp_rules.h"
#include "play/level_manager_base.h"

namespace voidlark {

class PvpWaveData;
namespace wire {
struct WaveObject;
}

/// The wave manager of a duel. It makes the list of waves through which everybody races, drawn from its pools or taken
/// from a recorded opponent's run, and shows them to the player one by one.
class LevelManagerMultiplayer : public LevelManagerBase {
 public:
  static void Describe(Type<LevelManagerMultiplayer>& type);

  using Pool = std::vector<Ref<PvpWaveData>>;

  struct Wave {
    Ref<PvpWaveData> WaveData;
    float healthMultiplier = 1;

    SceneObject& waveObject() const;
  };

  static constexpr float DefaultCombatPower = 100;
  static inline Ref<LevelManagerMultiplayer> Instance;

  // The lobby sets these for the next match.
  static inline float CombatPower = DefaultCombatPower;
  static inline PvpGameMode GameMode = PvpGameMode::Ai1v1;
  static inline std::optional<PvpRules> Rules;
  static inline PvpDifficultyData DifficultyData;

  bool globalShieldSystem = false, globalStageSystem = false;
  /// By pool number, less one.
  std::array<Pool, PvpRules::Wave::PoolMax> normalPools, bossPools;
  /// For a scene that no lobby started.
  PvpRules fallbackRules;
  PvpDifficultyData fallbackDifficulty;

  std::vector<Wave> Waves;

  /// Seconds since the match began; it stops at the end.
  float GameTime() const { return game_time_; }
  /// -1 before the first wave, and the number of waves after the last.
  int ActiveWaveIndex() const { return active_index_; }
  /// The current wave's object, or the last one's.
  Ref<SceneObject> ActiveWave() const { return active_wave_; }
  /// Of the waves cleared so far.
  int PvpScore() const { return score_; }

  void GenerateWaves();
  void ParseWaves(const std::vector<wire::WaveObject>& recorded);

  int WaveCount() const override { return static_cast<int>(Waves.size()); }
  int CurrentWaveIndex() const override { return active_index_; }
  bool IsGlobalShieldSystem() const override { return globalShieldSystem; }
  bool IsGlobalStageSystem() const override { return globalStageSystem; }
  bool IsBossMode() const override { return false; }
  bool IsSurvival() const override { return false; }
  bool IsQuickBattle() const override { return false; }
  bool IsMultiplayer() const override { return true; }
  bool SpawnFinished() const override { return spawnFinished; }
  void OnSpawnFinished() override { spawnFinished = true; }

 private:
  void OnLoaded() override;
  void InternalAwake() override;
  void InternalOnEnable() override { Instance = this; }
  void InternalStart() override;
  void Update() override;

  /// Every pool's waves, the normal ones first.
  Pool AllWaves() const;
  /// Empty if the rules name a pool that has no waves.
  Ref<PvpWaveData> DrawWave(const PvpRules::Wave& rule, Ref<PvpWaveData> previous) const;

  Routine WaveProgressRoutine();
  void SelectWave(int index);
  void ActivateWave();
  void BeforeNewWave();

  bool spawnFinished = false;
  int active_index_ = -1;
  Ref<SceneObject> active_wave_;
  float game_time_ = 0;
  int score_ = 0;
};

}  // namespace voidlark
