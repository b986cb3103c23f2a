// One side of a duel, as the judge sees it: the ship, an opponent or a team.
#pragma once

#include <string>

namespace voidlark {

/// How a duel was decided. The statistics file stores these numbers.
enum class PvpResultID { None = -1, Finish, WipeOut, Survivor, BestRun, WaveLead, TimeOut };

class IPvpUnit {
 public:
  virtual ~IPvpUnit() = default;

  virtual std::string name() const = 0;
  virtual bool IsAlive() const = 0;
  virtual bool IsDead() const = 0;
  virtual bool IsFinished() const = 0;
  virtual int CurrentWaveIndex() const = 0;
  virtual float CurrentWaveTime() const = 0;
  virtual bool IsLocalPlayer() const = 0;
  /// 1 or 2 in a match of teams, else 0.
  virtual int Team() const = 0;
  virtual void SetTeam(int team) = 0;

  virtual void OnUnitVictory(bool showResults, PvpResultID resultID) = 0;
  virtual void OnUnitDefeat(bool showResults) = 0;
  virtual void MarkLeader() = 0;
  virtual void UnmarkLeader() = 0;
  /// Whether it is that unit, or the team of it.
  virtual bool ContainsUnit(const IPvpUnit& unit) const = 0;
};

}  // namespace voidlark
