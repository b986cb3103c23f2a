// The quick battle and survival, which draw their waves from pools.
#include "enemies/formation/chicken_control.h"
#include "foundation/profile_keys.h"
#include "modes/surv_timer.h"
#include "platform/core/lists.h"
#include "platform/storage/prefs.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "play/waves/level_difficulty_data.h"
#include "play/waves/wave_draw.h"

namespace voidlark {
namespace {

/// Three waves from each of the three pools, and a boss.
constexpr int kQuickBattleWaves = 10, kQuickWavesPerPool = 3;
constexpr int kWavesWithoutEnd = 1'000'000'000;

}  // namespace

void LevelManager::Draw(const WavePool& pool) {
  preRnd = level_current = DrawOtherThan(preRnd, static_cast<int>(pool.size()));
}

void LevelManager::ShowDrawnWave(const WavePool& pool) {
  // With nothing to show, the wave counts as beaten.
  spawnedAll = !ReplaceWave(ItemOrEmpty(pool, level_current));
  if (isSurvivalBattle) DropOnlyOwnedShips(false);
}

void LevelManager::DrawFirstWave() {
  shieldUIDisable();
  gameManager->SetMaxWave(isQuickBattle ? kQuickBattleWaves : kWavesWithoutEnd);
  Draw(isQuickBattle ? lowLevels : surv_lowLevels);
}

void LevelManager::ShowFirstDrawnWave() {
  ShowDrawnWave(isQuickBattle ? lowLevels : surv_lowLevels);
  if (!isSurvivalBattle || !survTimer::instance) return;
  survTimer::instance->Restart(surv_DefaulTime + ItemOrEmpty(lowLevelTimer, level_current) + 1);
}

const LevelManager::WavePool& LevelManager::QuickBattlePool() const {
  const std::array pools{&lowLevels, &medLevels, &highLevels, &bossLevels};
  return *pools[std::clamp(battleCnt / kQuickWavesPerPool, 0, 3)];
}

void LevelManager::QuickBattleUpdate() {
  ++battleCnt;
  if (&QuickBattlePool() == &bossLevels) {
    if (bossLevels.empty()) Log::Error("Nincs aktiv BOSS WAVE!");
    level_current = Random::Index(bossLevels);
  } else {
    Draw(QuickBattlePool());
  }
  gameManager->SetWave(battleCnt);
}

void LevelManager::QuickBattleNextLevel() {
  if (&QuickBattlePool() != &bossLevels) return ShowDrawnWave(QuickBattlePool());
  // The boss joins the last wave, which stays the current one and keeps its name on the label.
  const Ref<SceneObject> boss = ItemOrEmpty(bossLevels, level_current);
  spawnedAll = !boss;
  if (!boss) return;
  boss->SetActive(true);
  LevelDifficultyData::LastActiveWave = boss->name();
}

void LevelManager::SurvivalUpdate() {
  ++waveCount;
  ++battleCnt;
  gameManager->SetWave(waveCount);
  survTimer::Add(IsBossTurn(waveCount) ? DrawBossBonus() : DrawWaveBonus());
}

int LevelManager::DrawBossBonus() {
  const int levels_won = Prefs::GetInt(keys::kLevelCompleted);
  activeBoss = surv_bossLevels;
  std::erase_if(activeBoss, [&](Ref<SceneObject> wave) {
    return wave->GetComponent<ChickenControl>()->finishedLevel > std::max(levels_won, 0);
  });
  if (activeBoss.empty()) Log::Error("Nincs aktiv BOSS WAVE!");
  return ItemOrEmpty(bossLevelTimer, Random::Index(activeBoss)) - battleCnt;
}

// The bonus goes by the pools' sizes and by a draw of its own; the wave that comes is drawn later, by the limits.
int LevelManager::DrawWaveBonus() {
  int place = battleCnt;
  for (const auto& [pool, seconds] :
       {std::pair(&surv_lowLevels, &lowLevelTimer), std::pair(&surv_medLevels, &medLevelTimer),
        std::pair(&surv_highLevels, &highLevelTimer)}) {
    place -= static_cast<int>(pool->size());
    if (place >= 0) continue;
    Draw(*pool);
    return ItemOrEmpty(*seconds, level_current) - battleCnt;
  }
  battleCnt = 0;
  Draw(surv_lowLevels);
  return ItemOrEmpty(lowLevelTimer, level_current);
}

void LevelManager::SurvivalNextLevel() {
  surv_SpeedMultiply *= speedMultyply;
  surv_HealtMultiply *= healthMultyply;
  const WavePool& pool = IsBossTurn(waveCount)          ? activeBoss
                         : battleCnt < LowPoolWaveLimit ? surv_lowLevels
                         : battleCnt < MidPoolWaveLimit ? surv_medLevels
                                                        : surv_highLevels;
  Draw(pool);
  ShowDrawnWave(pool);
}

}  // namespace voidlark
