/*
 * Simulates a rival that needs no server: once its difficulty is drawn, three independent routines
 * let it clear waves, lose lives and change ships. The difficulty comes first, since the wave
 * times, the drop chance and the best ship all derive from it. The routines meet only in the state
 * inherited from PvpOpponent, such as waveIndex and IsRacing. Rules and difficulty tables are read
 * from the static fields of LevelManagerMultiplayer, so these must be set before Start.
 */
#include "online/pvp/pvp_ai_player.h"

#include "foundation/utilities.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_statistics.h"
#include "online/pvp/pvp_wave_data.h"

namespace voidlark {
namespace {

/// For a wave that the player has never cleared.
constexpr float DefaultMinWaveTime = 5, DefaultMaxWaveTime = 60;
constexpr float MinLifeDropWaitTime = 3, MaxLifeDropWaitTime = 4;
constexpr float MinLifeDropTickTime = 0.8f, MaxLifeDropTickTime = 1.2f;
constexpr float MinChangeShipInitialTickTime = 5, MaxChangeShipInitialTickTime = 6;
constexpr float MinChangeShipTickTime = 0.8f, MaxChangeShipTickTime = 1.2f;
constexpr float kProtectionSeconds = 3;

/// The best ship climbs between these, from that share of the top level on.
constexpr float kNoviceShip = 3, kAceShip = 9, kNoviceShare = 0.17f;

const PvpRules& Rules() { return *LevelManagerMultiplayer::Rules; }

// The upper bound of an integer range is exclusive, hence the + 1: level 10 with offsets -1 and 2
// gives 9 to 12.
int DrawLevel(int level) {
  return Random::Range(level + Rules().minDifficultyOffset, level + Rules().maxDifficultyOffset + 1);
}

}  // namespace

int PvpAiPlayer::GetBestShip(int difficulty, int maxDifficulty) {
  // The floor of 1 prevents a division by zero. A share of 0.17 gives ship 3, 0.585 gives ship 6
  // and 1 gives ship 9.
  const float share = static_cast<float>(difficulty) / static_cast<float>(std::max(maxDifficulty, 1));
  return RoundToInt(Lerp(kNoviceShip, kAceShip, InverseLerp(kNoviceShare, 1, share)));
}

float PvpAiPlayer::GenerateWaveTime(float minWaveTime, float maxWaveTime, float speed, float rangeMultiplier) {
  // Half the window's width. With times 5 to 60 and a multiplier of 0.2 it is 5.5, so speed 0
  // draws from 49 to 60 and speed 1 from 5 to 16.
  const float reach = (maxWaveTime - minWaveTime) * rangeMultiplier / 2;
  const float centre = Lerp(maxWaveTime - reach, minWaveTime + reach, speed);
  return Random::Range(centre - reach, centre + reach);
}

void PvpAiPlayer::Start() {
  SetDifficulty();
  TakeSeat();
  StartRoutine(Progress());
  StartRoutine(DropLives());
  StartRoutine(ChangeShips(GetBestShip(speedDifficultyLevel, LevelManagerMultiplayer::DifficultyData.MaxDifficulty())));
}

void PvpAiPlayer::SetDifficulty() {
  const PvpDifficultyData& table = LevelManagerMultiplayer::DifficultyData;
  // Speed and life drops take separate draws, so a fast opponent may still be a careless one.
  speedDifficultyLevel = DrawLevel(PvpStatistics::Instance->speedDifficulty);
  speed = table.GetDifficulty(speedDifficultyLevel).speed;
  lifeDropChance = table.GetDifficulty(DrawLevel(PvpStatistics::Instance->lifeDropDifficulty)).lifeDropChance;
}

float PvpAiPlayer::DrawWaveTime() const {
  const PvpWaveData& wave = *LevelManagerMultiplayer::Instance->Waves.at(waveIndex).WaveData;
  const PvpStatistics::WaveStatistics& player = PvpStatistics::Instance->GetWaveData(wave.object().name());
  const float scatter = Rules().aiWaveTimeRangeMultiplier;
  if (player.HasTime()) {
    return GenerateWaveTime(player.averageTime + wave.minWaveTimeOffset, player.averageTime + wave.maxWaveTimeOffset,
                            speed, scatter);
  }
  Log::Info("PVP-GenerateWaveTime: Default");
  return GenerateWaveTime(DefaultMinWaveTime, DefaultMaxWaveTime, speed, scatter);
}

Routine PvpAiPlayer::Progress() {
  co_await UntilMatchStarts();
  while (IsRacing()) {
    // The time is drawn once per wave, when the loop is entered, and then holds until the wave is
    // over.
    for (const float waveTime = DrawWaveTime(); waveTimePassed < waveTime;) {
      co_await NextFrame();
      SpendTime(Time::delta());
    }
    // Asked again because the opponent may have dropped out during the wait, for instance through
    // DropLives. Of ten waves, index 9 finishes the race.
    if (IsRacing()) waveIndex + 1 < WaveCount() ? EnterWave() : Finish();
  }
}

Routine PvpAiPlayer::DropLives() {
  co_await UntilMatchStarts();
  co_await Seconds(Random::Range(MinLifeDropWaitTime, MaxLifeDropWaitTime));
  for (float protectedUntil = 0; IsRacing();) {
    // After a loss, ticks within the next three seconds skip the draw altogether. At 50 per mille,
    // the other ticks cost a life one time in twenty.
    if (Time::now() >= protectedUntil && Utilities::Chance(lifeDropChance)) {
      DropLife();
      protectedUntil = Time::now() + kProtectionSeconds;
    }
    co_await Seconds(Random::Range(MinLifeDropTickTime, MaxLifeDropTickTime));
  }
}

Routine PvpAiPlayer::ChangeShips(int bestAvailableShip) {
  co_await NextFrame();
  co_await Seconds(Random::Range(MinChangeShipInitialTickTime, MaxChangeShipInitialTickTime));
  while (true) {
    if (Utilities::Chance(Rules().aiShipChangeChance)) {
      // Any ship up to the best, but the one that it flies.
      const int other = Random::Range(0, bestAvailableShip);
      // Skips the current ship without a second draw: flying 4 with a best of 6, draws 0 to 3
      // stay, while 4 and 5 become 5 and 6.
      ChangeShip(other < currentShipIndex ? other : other + 1);
    }
    co_await Seconds(Random::Range(MinChangeShipTickTime, MaxChangeShipTickTime));
  }
}

}  // namespace voidlark
