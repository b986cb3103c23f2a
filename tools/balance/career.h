#pragma once

namespace voidlark::balance {

class Pilot;
class Verdict;

/// Plays the adventure on normal from wherever the profile stands up to that level, by taps alone, and upgrades the
/// first ship with what it earns.
void PlayCareer(Pilot& pilot, int last_level, Verdict& verdict);

}  // namespace voidlark::balance
