/*
 * Flies lists of levels and turns the results into findings for a Verdict. Every flight goes
 * through Try, which sets the difficulty and hands the pilot the way to open the level. Sweep and
 * StandStill fly each pairing once, while the other two repeat a level until it is won or the
 * tries run out. A missed finding does not end a run.
 */
#include "balance/trials.h"

#include "balance/first_ship.h"
#include "balance/pilot.h"
#include "balance/verdict.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "menus/map/select_level.h"

namespace voidlark::balance {
namespace {

Flight Try(Pilot& pilot, int level, Difficulty difficulty, Pilot::Manner manner = Pilot::Manner::Well) {
  // Must come before Fly, which reads the difficulty back from these stars.
  Balances::Set(keys::LevelStars(level - 1), static_cast<int>(difficulty));
  const auto choose = [level] { SelectLevel::instance->OnclickButtonLevel(level - 1); };
  return pilot.Fly(level, choose, manner);
}

/// One more than `kMostTries` if they were not enough.
int TriesToWin(Pilot& pilot, int level, Difficulty difficulty) {
  // A win at the third try returns 3, and five losses return 6.
  int tries = 1;
  while (tries <= kMostTries && !Try(pilot, level, difficulty).won()) ++tries;
  return tries;
}

}  // namespace

void Sweep(Pilot& pilot, const Trial& trial, Verdict& verdict) {
  size_t wins = 0;
  for (const int level : trial.levels) {
    FitParShip(level);
    for (const Difficulty difficulty : trial.difficulties) {
      GodMode::SetGodMode(true);
      wins += Try(pilot, level, difficulty).won();
    }
  }
  const size_t pairs = trial.levels.size() * trial.difficulties.size();
  verdict.Require(wins == pairs, "{} of {} reached the victory screen", wins, pairs);
}

void StandStill(Pilot& pilot, const Trial& trial, Verdict& verdict) {
  size_t wins = 0;
  for (const int level : trial.levels) {
    FitParShip(level);
    wins += Try(pilot, level, Difficulty::Normal, Pilot::Manner::Still).won();
  }
  // Multiplied out to stay in whole numbers: of 30 levels, 2 wins pass and 3 do not. An empty list
  // misses.
  verdict.Require(10 * wins < trial.levels.size(), "a still ship won {} of {} levels", wins, trial.levels.size());
}

void FlyBare(Pilot& pilot, const Trial& trial, Verdict& verdict) {
  // The search stops at the first level that is not won, so its distance from the beginning is the
  // number of levels passed.
  const auto stuck = std::ranges::find_if(
      trial.levels, [&](int level) { return TriesToWin(pilot, level, Difficulty::Normal) > kMostTries; });
  verdict.Require(stuck != trial.levels.end(), "the ship without upgrades got through {} of {} levels",
                  stuck - trial.levels.begin(), trial.levels.size());
}

void CompareDifficulties(Pilot& pilot, const Trial& trial, Verdict& verdict) {
  int easier_tries = 0;
  for (const Difficulty difficulty : trial.difficulties) {
    int tries = 0;
    for (const int level : trial.levels) {
      FitParShip(level);
      tries += TriesToWin(pilot, level, difficulty);
    }
    // The difficulties must be listed from the easiest up. A level adds 6 tries at most, so two
    // difficulties that both reach that on every level tie, and the second misses.
    verdict.Require(tries > easier_tries, "{} levels took {} tries on {}", trial.levels.size(), tries,
                    NameOf(difficulty));
    easier_tries = tries;
  }
}

}  // namespace voidlark::balance
