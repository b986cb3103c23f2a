// The wave manager of the adventure, the boss fights, the tutorial, the quick battle and survival: it shows one wave at
// a time, and the next when that one is beaten.
#pragma once

#include <string>
#include <vector>

#include "play/level_manager_base.h"
#include "play/pickups/power_up_offer.h"

namespace voidlark {

class GameManagerBehavior;
class LevelDifficultyData;

class LevelManager : public LevelManagerBase {
 public:
  static void Describe(Type<LevelManager>& type);

  static inline Ref<LevelManager> instance;
  /// The names of simulated opponents.
  static inline std::string AI_Name00 = "ENEMY", AI_Name01 = "ENEMY", AI_Name02 = "ENEMY";
  /// 1 while the extra life is taken along.
  static inline int CheckBuyHeath = 0;

  bool GlobalShieldSystem = false, GlobalStageSystem = false;
  bool isBossMode = false, isQuickBattle = false, isSurvivalBattle = false;
  Ref<LevelDifficultyData> normalDifficultyData, hardDifficultyData, insaneDifficultyData;
  /// Authored as the growth of enemy speed and health per survival wave; in play, the factors reached so far.
  float surv_SpeedMultiply = 1.1f, surv_HealtMultiply = 1.1f;

  using WavePool = std::vector<Ref<SceneObject>>;
  /// The quick battle's pools.
  WavePool lowLevels, medLevels, highLevels, bossLevels;
  /// Survival's pools, and for each wave in them the seconds that it adds to the countdown.
  WavePool surv_lowLevels, surv_medLevels, surv_highLevels, surv_bossLevels;
  std::vector<int> lowLevelTimer, medLevelTimer, highLevelTimer, bossLevelTimer;
  int surv_DefaulTime = 0;
  /// The counts of battles from which survival draws from its middle and its high pool.
  int LowPoolWaveLimit = 0, MidPoolWaveLimit = 0;
  PowerUpOffer offer;

  /// The index of the wave that is shown.
  int level_current = 0;
  int waveCount = 0, battleCnt = 0, finishedLevel = 0;

  int WaveCount() const override { return waveCount; }
  int CurrentWaveIndex() const override;
  bool IsGlobalShieldSystem() const override { return GlobalShieldSystem; }
  bool IsGlobalStageSystem() const override { return GlobalStageSystem; }
  bool IsBossMode() const override { return isBossMode; }
  bool IsSurvival() const override { return isSurvivalBattle; }
  bool IsQuickBattle() const override { return isQuickBattle; }
  bool IsMultiplayer() const override { return false; }
  bool SpawnFinished() const override { return spawnedAll; }
  void OnSpawnFinished() override { spawnedAll = true; }
  void OnSubSpawnFinished() override { spawnedAll = true; }

  static int AdventureLevelIndex();
  /// The stars that the level has so far: each makes it harder.
  static int AdventureDifficultyIndex();
  static int bossDifficultyIndex();
  /// Empty for a stored difficulty that does not exist.
  Ref<LevelDifficultyData> CurrentDifficultyData() const;
  /// Coins for a win; 0 until the remote values are there.
  static int GetAdventureReward(int levelIndex);
  /// What the next win of the level pays, by the stars it has so far: a mastered level pays little.
  static int AdventureWinCoins(int levelIndex);
  static constexpr int kMasteredLevelCoins = 300;

  /// Sends the first wave. Every mode but the tutorial does so by itself.
  void startFirstTurn();

 private:
  void InternalAwake() override;
  void InternalOnEnable() override;
  void InternalStart() override;
  void Update() override;

  void HandleDeveloperKeys();
  Routine FirstTurn();
  void OnWaveCleared();
  Routine BetweenWaves();
  void ShowListedWave();

  /// The quick battle and survival draw their waves from pools instead of following a list.
  bool DrawsWaves() const { return isQuickBattle || isSurvivalBattle; }
  // level_manager_draws.cpp
  void DrawFirstWave();
  void ShowFirstDrawnWave();
  void QuickBattleUpdate();
  void SurvivalUpdate();
  void QuickBattleNextLevel();
  void SurvivalNextLevel();
  void Draw(const WavePool& pool);
  void ShowDrawnWave(const WavePool& pool);
  const WavePool& QuickBattlePool() const;
  int DrawWaveBonus();
  int DrawBossBonus();

  /// The bosses that the player has come far enough for.
  WavePool activeBoss;
  /// The last draw, which the next avoids.
  int preRnd = 0;
  Ref<GameManagerBehavior> gameManager;
  float speedMultyply = 1, healthMultyply = 1;
  bool spawnedAll = false;
  /// From a wave's end until the next one is shown.
  bool changing_wave_ = false;
};

}  // namespace voidlark
