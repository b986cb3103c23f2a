/*
 * Runs the waves of a PvP level. InternalAwake settles the rules, and InternalStart takes the
 * waves from a recorded run or draws them from pools, then starts WaveProgressRoutine. For each
 * wave that routine calls SelectWave, waits out a breather, calls ActivateWave, waits for the wave
 * to be cleared and calls BeforeNewWave for the score. These steps share active_index_ and
 * active_wave_, so their order matters.
 */
#include "online/pvp/level_manager_multiplayer.h"

#include <set>

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_wave_data.h"
#include "platform/core/random.h"
#include "play/game_manager_behavior.h"
#include "server/playable_run.h"
#include "ship/player.h"

namespace voidlark {

namespace {

bool StillRacing() { return Player::instance && Player::instance->IsAlive() && !Player::instance->GameOver(); }

}  // namespace

SceneObject& LevelManagerMultiplayer::Wave::waveObject() const { return WaveData->object(); }

void LevelManagerMultiplayer::Describe(Type<LevelManagerMultiplayer>& type) {
  using Self = LevelManagerMultiplayer;
  type.Priority(-1);  // The list of waves is there before the game manager seats the pilots.
  type.Field("globalShieldSystem", &Self::globalShieldSystem);
  type.Field("globalStageSystem", &Self::globalStageSystem);
  type.Field("normalPools", &Self::normalPools);
  type.Field("bossPools", &Self::bossPools);
  type.Field("fallbackRules", &Self::fallbackRules).Required();
  type.Field("fallbackDifficulty", &Self::fallbackDifficulty).Required();
}

// ParseWaves looks recorded waves up by name and takes the first match, so a name used twice would
// make a recording ambiguous. Loading fails instead.
void LevelManagerMultiplayer::OnLoaded() {
  std::set<std::string> names;
  for (const Ref<PvpWaveData>& wave : AllWaves()) {
    const std::string& name = wave->object().name();
    if (!names.insert(name).second) throw std::runtime_error("the wave " + name + " is in the PvP pools twice");
  }
}

void LevelManagerMultiplayer::InternalAwake() {
  Instance = this;
  // Rules that are already set stay, along with their difficulty and mode. The fallbacks are taken
  // together or not at all.
  if (Rules) return;
  Rules = fallbackRules;
  DifficultyData = fallbackDifficulty;
  GameMode = PvpGameMode::Ai1v1;
  SetGameState(GameState::PvP, GameState::PvPMenu);
}

void LevelManagerMultiplayer::InternalStart() {
  if (HasRecordedOpponents(GameMode) && !pvpContorller::ghosts.empty()) {
    ParseWaves(pvpContorller::ghosts.front().Run.data.waves);
  }
  // Also reached when a recording names no wave found in the pools.
  if (Waves.empty()) GenerateWaves();
  GameManagerBehavior::Instance->SetMaxWave(WaveCount());
  StartRoutine(WaveProgressRoutine());
}

LevelManagerMultiplayer::Pool LevelManagerMultiplayer::AllWaves() const {
  Pool all;
  for (const auto* pools : {&normalPools, &bossPools}) {
    for (const Pool& pool : *pools) all.insert(all.end(), pool.begin(), pool.end());
  }
  return all;
}

void LevelManagerMultiplayer::GenerateWaves() {
  Waves.clear();
  for (const PvpRules::Section& section : Rules->sections) {
    // Health grows within a section and starts over in the next: a healthMultiplier of 1.5 gives
    // 1, 1.5, 2.25. A rule that yields no wave does not raise it.
    float multiplier = 1;
    Ref<PvpWaveData> previous;
    for (const PvpRules::Wave& rule : section.waves) {
      const Ref<PvpWaveData> wave = DrawWave(rule, previous);
      if (!wave) continue;
      Waves.push_back({wave, multiplier});
      previous = wave;
      multiplier *= section.healthMultiplier;
    }
  }
}

Ref<PvpWaveData> LevelManagerMultiplayer::DrawWave(const PvpRules::Wave& rule, Ref<PvpWaveData> previous) const {
  const bool exists = rule.pool >= PvpRules::Wave::PoolMin && rule.pool <= PvpRules::Wave::PoolMax;
  // Rules number the pools from 1. This is a copy, so the erase below leaves the pool itself
  // whole.
  Pool candidates = exists ? (rule.isBoss ? bossPools : normalPools)[rule.pool - 1] : Pool();
  if (candidates.empty()) {
    Log::Error("{} section {} is not handled!", rule.isBoss ? "Boss" : "Normal", rule.pool);
    return {};
  }
  // Avoids the same wave twice running within a section. A pool of one is exempt, as it would have
  // nothing left to pick.
  if (candidates.size() > 1) std::erase(candidates, previous);
  return Random::Pick(candidates);
}

void LevelManagerMultiplayer::ParseWaves(const std::vector<wire::WaveObject>& recorded) {
  Waves.clear();
  const Pool all = AllWaves();
  for (const wire::WaveObject& wave : recorded) {
    Log::Info(" *** rawWave.waveName: {}", wave.waveName);
    const auto found = std::ranges::find(all, wave.waveName, [](const auto& known) { return known->object().name(); });
    // An unknown name is skipped. The multiplier is the recorded one, not worked out from the
    // rules.
    if (found != all.end()) Waves.push_back({*found, wave.healthMultiplier});
  }
}

Routine LevelManagerMultiplayer::WaveProgressRoutine() {
  static_assert(kBreatherSeconds >= wire::kLeastWaveSeconds,
                "recorded runs are refused whose waves were cleared sooner than the breather allows");
  co_await Until([] { return GameManagerBehavior::Instance->IsReady; });
  while (StillRacing()) {
    // Runs once more after the last wave, with an index equal to WaveCount, so that SelectWave can
    // close that wave before the loop breaks below.
    SelectWave(active_index_ + 1);
    co_await Seconds(kBreatherSeconds);
    // Asked again because the ship may have been lost during the breather.
    if (active_index_ >= WaveCount() || !StillRacing()) break;
    ActivateWave();
    // Both are needed: the field can be empty between two spawns of a wave that is not done yet.
    co_await Until([this] { return spawnFinished && MoveEnemy::AllEnemies.empty(); });
    if (!Player::instance->GameOver()) BeforeNewWave();
  }
}

void LevelManagerMultiplayer::SelectWave(int index) {
  spawnFinished = false;
  if (const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance) {
    house->reInit();
    house->firstShotReset();
  }
  if (active_wave_) {
    // Must come before active_index_ moves on, since it reports the wave that has just ended. The
    // first call has no wave to close.
    Player::instance->OnWaveEnded(active_index_, active_wave_->name());
    active_wave_->SetActive(false);
  }
  active_index_ = index;
  GameManagerBehavior::Instance->SetWave(index);
  if (index >= WaveCount()) return;

  const Wave& wave = Waves[index];
  active_wave_ = wave.waveObject();
  // Health is set before ActivateWave switches the wave on.
  wave.WaveData->SetHealth(wave.healthMultiplier);
  Player::instance->OnWaveChanged(index);
}

void LevelManagerMultiplayer::ActivateWave() {
  EndWave();
  active_wave_->SetActive(true);
  ShowWaveName(active_wave_->name());
}

void LevelManagerMultiplayer::BeforeNewWave() {
  // The clock restarts when a wave is cleared, not when the next is activated, so the breather
  // counts towards the next wave's time.
  waveTimePassed = 0;
  // The index still points at the cleared wave here; SelectWave moves it afterwards.
  score_ += Waves[active_index_].WaveData->pvpScore;
  Log::Info("PVP Score: {}", score_);
}

void LevelManagerMultiplayer::Update() {
  const GameManagerBehavior& level = *GameManagerBehavior::Instance;
  // Both clocks stand still until the level is ready and after the game is over.
  if (level.gameOver || !level.IsReady) return;
  waveTimePassed += Time::delta();
  game_time_ += Time::delta();
}

}  // namespace voidlark
