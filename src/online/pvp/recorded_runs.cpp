#include "online/pvp/recorded_runs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/random.h"

namespace voidlark {
namespace {

// Far beyond what any rules give.
constexpr float kLeastHealth = 0.1f, kMostHealth = 20;
constexpr size_t kMostWaves = 99;

bool CanReplay(const wire::EventObject& event, int shipCount) {
  using enum wire::EventID;
  if (!std::isfinite(event.timeStamp) || event.timeStamp < 0) return false;
  // The replay skips kinds that it does not know.
  if (std::ranges::count(std::array{StartWave, FinishWave, LoseLife, ChangeShip}, event.eventID) == 0) return true;
  try {
    const int value = event.IntValue();
    return event.eventID != ChangeShip || (value >= 0 && value < shipCount);
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace

bool IsPlayableRun(const wire::PvpRunObject& run, std::span<const std::string> knownWaves, int shipCount) {
  // A wave that comes again is scaled again, so it is the product of its multipliers that must be sane.
  std::map<std::string_view, float> scaled;
  const auto can_fly = [&](const wire::WaveObject& wave) {
    const float health = scaled.try_emplace(wave.waveName, 1.f).first->second *= wave.healthMultiplier;
    return std::ranges::count(knownWaves, wave.waveName) > 0 && health >= kLeastHealth && health <= kMostHealth;
  };
  const auto& [victory, waves, events] = run.data;
  return !waves.empty() && waves.size() <= kMostWaves && std::ranges::all_of(waves, can_fly) &&
         std::ranges::all_of(events, [&](const auto& event) { return CanReplay(event, shipCount); });
}

std::vector<wire::PvpRunObject> SelectOpponents(std::vector<wire::PvpRunObject> runs, float combatPowerMin,
                                                float combatPowerMax, int count) {
  std::erase_if(runs,
                [&](const auto& run) { return run.combatPower < combatPowerMin || run.combatPower > combatPowerMax; });
  Random::Shuffle(runs);
  if (std::ssize(runs) > count) runs.resize(count);
  return runs;
}

}  // namespace voidlark
