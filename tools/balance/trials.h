// Runs that set the profile as they need it, and so can begin at any level. All but the bare one fly the ship at par.
#pragma once

#include <vector>

#include "balance/logbook.h"

namespace voidlark::balance {

class Pilot;
class Verdict;

struct Trial {
  std::vector<int> levels;
  std::vector<Difficulty> difficulties;
};

/// In god mode, every level reaches its victory screen in every difficulty.
void Sweep(Pilot& pilot, const Trial& trial, Verdict& verdict);
/// A ship that never moves wins fewer than one level in ten.
void StandStill(Pilot& pilot, const Trial& trial, Verdict& verdict);
/// The first ship without upgrades comes to a level that it cannot win in `kMostTries`.
void FlyBare(Pilot& pilot, const Trial& trial, Verdict& verdict);
/// Each difficulty costs more tries than the one before.
void CompareDifficulties(Pilot& pilot, const Trial& trial, Verdict& verdict);

}  // namespace voidlark::balance
