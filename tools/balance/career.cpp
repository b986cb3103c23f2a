/*
 * Plays the levels in order from the profile's progress up to a given one, buying upgrades before
 * each try, and then judges the whole run. Career does the flying and counts the replays, while
 * PlayCareer adds up the tries and puts four requirements to the verdict. A level that stays
 * unbeaten ends the run with an exception, before any of them is checked.
 */
#include "balance/career.h"

#include "balance/pilot.h"
#include "balance/shopping.h"
#include "balance/verdict.h"
#include "foundation/balances.h"

namespace voidlark::balance {
namespace {

constexpr int kOpeningLevels = 3;
constexpr int kLevelsPerReplay = 4;
/// It plays on past `kMostTries`, to show how bad a level is and what lies beyond it.
constexpr int kTriesBeforeGivingUp = 12;
/// A replay is on hard, so it goes back this far for one.
constexpr int kReplayDistance = 12;

class Career {
 public:
  explicit Career(Pilot& pilot) : pilot_(pilot) {}

  /// The tries that it took.
  int Beat(int level) {
    for (int tries = 1; tries <= kTriesBeforeGivingUp; ++tries) {
      pilot_.Persist([&] { BuyUpgrades(pilot_); });
      if (Play(level).won()) return tries;
      // Tries 2, 4, 6 and so on, if lost, may bring a replay, and what it earns can be spent
      // before the next try.
      if (tries % 2 == 0 && SavingUp()) ReplayForMoney(level);
    }
    throw std::runtime_error(fmt::format("gave up at level {}", level));
  }

  int replays() const { return replays_; }

 private:
  Flight Play(int level) {
    return pilot_.Fly(level, [&] { pilot_.Tap(fmt::format("LevelButton{}", level)); });
  }

  void ReplayForMoney(int stuck_at) {
    // Stuck at level 20, the search starts at level 8; stuck at level 5, it starts at 1.
    for (int level = std::max(stuck_at - kReplayDistance, 1); level < stuck_at; ++level) {
      // Stars are stored from index 0, so level 8 has index 7. One star means that the next run is
      // on hard. If no level in reach has exactly one, nothing is flown or counted.
      if (Balances::Of(keys::LevelStars(level - 1)) != 1) continue;
      ++replays_;
      Play(level);
      return;
    }
  }

  Pilot& pilot_;
  int replays_ = 0;
};

}  // namespace

void PlayCareer(Pilot& pilot, int last_level, Verdict& verdict) {
  Career career(pilot);
  // If the profile has already completed last_level, the loop flies nothing and `levels` is 0.
  const int first_level = Balances::Of(keys::kLevelCompleted) + 1;
  int all_tries = 0, opening_defeats = 0, most_tries = 0, hardest = 0;
  for (int level = first_level; level <= last_level; ++level) {
    const int tries = career.Beat(level);
    all_tries += tries;
    if (level <= kOpeningLevels) opening_defeats += tries - 1;
    // A tie keeps the earlier level as the hardest.
    if (tries > most_tries) most_tries = tries, hardest = level;
  }

  const int levels = last_level - first_level + 1;
  verdict.Require(Balances::Of(keys::kLevelCompleted) == last_level, "levels {} to {} took {} tries", first_level,
                  last_level, all_tries);
  verdict.Require(opening_defeats == 0, "{} defeats in levels 1 to {}", opening_defeats, kOpeningLevels);
  verdict.Require(most_tries <= kMostTries, "level {} took the most tries, {}", hardest, most_tries);
  // One replay is allowed for every four full levels: both 20 and 23 levels allow 5.
  verdict.Require(career.replays() * kLevelsPerReplay <= levels, "{} replays for money", career.replays());
}

}  // namespace voidlark::balance
