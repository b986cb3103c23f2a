/*
 * Decides whether a recorded run could have been flown: its own numbers are checked first, then
 * its waves, then its events, and the first failure refuses it. `ReadRunRules` collects the wave
 * names and the ship count that the checks compare against, and it needs the game's content.
 * `EventCheck` steps through the events once, carrying counts and times from one to the next, so
 * each run needs a fresh one.
 */
#include "server/playable_run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/content/content.h"

namespace voidlark::wire {
namespace {

// Far beyond what any rules give.
constexpr float kLeastHealth = 0.1f, kMostHealth = 20;
constexpr std::size_t kMostWaves = 99;

bool Sane(float number) { return std::isfinite(number) && number >= 0; }

bool SaneWaves(const std::vector<WaveObject>& waves, const RunRules& rules) {
  // A wave that comes again is scaled again, so it is the product of its multipliers that must be sane.
  std::map<std::string_view, float> scaled;
  const auto can_fly = [&](const WaveObject& wave) {
    // The first sight of a name starts its product at 1 and later ones multiply it: a wave listed
    // twice at 5 gives 5, then 25, which is over 20 and refused.
    const float health = scaled.try_emplace(wave.waveName, 1.f).first->second *= wave.healthMultiplier;
    return std::ranges::count(rules.knownWaves, wave.waveName) > 0 && health >= kLeastHealth && health <= kMostHealth;
  };
  return !waves.empty() && waves.size() <= kMostWaves && std::ranges::all_of(waves, can_fly);
}

/// Replays the events as the race would, and says whether they could have happened.
class EventCheck {
 public:
  EventCheck(const PvpRunObject& run, const RunRules& rules) : run_(run), rules_(rules) {}

  bool Passes() {
    for (const EventObject& event : run_.data.runtimeEvents) {
      if (!Sane(event.timeStamp) || event.timeStamp < last_time_ || event.timeStamp > run_.runtime) return false;
      last_time_ = event.timeStamp;
      if (!Fits(event)) return false;
    }
    const bool finished = finished_ == std::ssize(run_.data.waves);
    return started_ > 0 && (finished || lives_lost_ > 0);
  }

 private:
  bool Fits(const EventObject& event) {
    using enum EventID;
    // The replay skips kinds that it does not know.
    if (std::ranges::count(std::array{StartWave, FinishWave, LoseLife, ChangeShip}, event.eventID) == 0) return true;
    std::optional<int> value;
    try {
      value = event.IntValue();
    } catch (const std::runtime_error&) {
      return false;
    }
    switch (event.eventID) {
      case StartWave:
        // Equal counts mean that no wave is open. Waves are numbered from 0, so after one finished
        // wave only a start of 1 fits, and only if the run has a second wave.
        if (*value != started_ || started_ != finished_ || started_ >= std::ssize(run_.data.waves)) return false;
        ++started_;
        wave_start_ = event.timeStamp;
        return true;
      case FinishWave:
        if (*value != finished_ || finished_ + 1 != started_) return false;
        ++finished_;
        return event.timeStamp - wave_start_ >= kLeastWaveSeconds;
      case LoseLife:
        // The first loss has no earlier one to be measured from, so the gap does not apply to it.
        // After a loss at 10 s, another is refused before 12.5 s.
        if (lives_lost_++ > 0 && event.timeStamp - life_lost_ < kLeastLifeSeconds) return false;
        life_lost_ = event.timeStamp;
        return true;
      // Only `ChangeShip` gets here, since unknown kinds have returned above.
      default: return *value >= 0 && *value < rules_.shipCount;
    }
  }

  const PvpRunObject& run_;
  const RunRules& rules_;
  float last_time_ = 0, wave_start_ = 0, life_lost_ = 0;
  int started_ = 0, finished_ = 0, lives_lost_ = 0;
};

}  // namespace

RunRules ReadRunRules() {
  Content& content = Content::Get();
  RunRules rules{.shipCount = static_cast<int>(content.Data("tables/ships").AsList().size())};
  const Value pools = content.Data("tables/pvp_pools");
  for (const char* kind : {"normal", "boss"}) {
    for (const Value& pool : pools.At(kind).AsList()) {
      for (const Value& wave : pool.At("waves").AsList()) rules.knownWaves.push_back(wave.AsText());
    }
  }
  return rules;
}

bool IsPlayableRun(const PvpRunObject& run, const RunRules& rules) {
  // `runtime` must be known to be finite before events are compared with it: against NaN,
  // `timeStamp > runtime` is false and no event would be too late. `wave` may equal the number of
  // waves.
  return Sane(run.runtime) && Sane(run.combatPower) && run.wave >= 0 && run.wave <= std::ssize(run.data.waves) &&
         SaneWaves(run.data.waves, rules) && EventCheck(run, rules).Passes();
}

}  // namespace voidlark::wire
