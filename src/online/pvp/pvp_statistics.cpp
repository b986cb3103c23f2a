/*
 * Keeps the history of duels in memory: loads it once, folds in wave times and results, and writes
 * it out in Save. Both a loaded file and a new result pass through Validate, which holds the two
 * difficulties within 0 to 20 and the games to the last ten. New times and results last beyond the
 * run only if Save follows them.
 */
#include "online/pvp/pvp_statistics.h"

#include <cmath>
#include <limits>

#include "foundation/serializer/binary_serializer.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace voidlark {

// A running mean that needs no list of times: an average of 10 over 3 finishes and a new time of
// 14 give (14 + 30) / 4 = 11. At a count of 0 the old average drops out.
void PvpStatistics::WaveStatistics::UpdateTime(float time) {
  const auto count = static_cast<float>(finishCount);
  averageTime = (time + averageTime * count) / (count + 1);
  // A count read from a damaged file may already be at the top.
  if (finishCount < std::numeric_limits<int>::max()) ++finishCount;
}

std::filesystem::path PvpStatistics::FilePath() { return DataFolder::File("PvpStatistics.dat"); }

void PvpStatistics::Initialize() {
  if (Instance) return;
  Instance = std::make_unique<PvpStatistics>();
  if (!std::filesystem::exists(FilePath())) return Instance->Save();
  try {
    *Instance = BinarySerializer::Deserialize<PvpStatistics>(FilePath()).value_or(PvpStatistics());
    Instance->Validate();
  } catch (const nrbf::FormatError& error) {
    // The error is thrown before the assignment, so `Instance` still holds the defaults it was
    // made with.
    Log::Error("The PvP statistics are damaged, and start afresh: {}", error.what());
  }
}

void PvpStatistics::Validate() {
  lifeDropDifficulty = std::clamp(lifeDropDifficulty, MinDifficulty, MaxDifficulty);
  speedDifficulty = std::clamp(speedDifficulty, MinDifficulty, MaxDifficulty);
  // A time below zero would have the simulated opponents clear every wave at once.
  std::erase_if(waves, [](const WaveStatistics& wave) {
    return !std::isfinite(wave.averageTime) || wave.averageTime < 0 || wave.finishCount < 0;
  });
  if (std::ssize(games) > MaxGameCount) games.erase(games.begin(), games.end() - MaxGameCount);
}

void PvpStatistics::AddGameResult(bool victory, PvpResultID resultID) {
  if (std::ssize(games) >= MaxGameCount) games.erase(games.begin());
  const int step = victory ? 1 : -1;
  // Compares with the game before, so it must run ahead of push_back. After a win, another win
  // lifts the speed from 10 to 11; a loss leaves it at 10 and lowers only lifeDropDifficulty.
  if (games.empty() || games.back().victory == victory) speedDifficulty += step;
  lifeDropDifficulty += step;
  games.push_back({victory, resultID});
  Validate();
}

PvpStatistics::WaveStatistics& PvpStatistics::GetWaveData(const std::string& waveID) {
  const auto found = std::ranges::find(waves, waveID, &WaveStatistics::id);
  return found != waves.end() ? *found : waves.emplace_back(WaveStatistics{waveID});
}

void PvpStatistics::Save() const {
  try {
    BinarySerializer::Serialize(*this, FilePath());
  } catch (const std::system_error& error) {
    Log::Error("The PvP statistics were not saved: {}", error.what());
  }
}

}  // namespace voidlark
