#pragma once

#include "online/pvp/i_pvp_unit.h"
#include "platform/scene/component.h"

namespace voidlark {

class PvpUserWidget;

/// Another pilot in a duel. It flies no waves: it is a few numbers that the judge reads and its panel shows.
class PvpOpponent : public Component, public IPvpUnit {
 public:
  /// Not the object's name: a stranger chooses this one, and the game finds its objects by theirs.
  std::string pilotName;

  int LivesLeft() const { return livesLeft; }

  std::string name() const override { return pilotName; }
  bool IsAlive() const override { return !isDead; }
  bool IsDead() const override { return isDead; }
  bool IsFinished() const override { return isFinished; }
  int CurrentWaveIndex() const override { return waveIndex; }
  float CurrentWaveTime() const override { return waveTimePassed; }
  bool IsLocalPlayer() const override { return false; }
  int Team() const override { return team_; }
  void SetTeam(int team) override { team_ = team; }

  void OnUnitVictory(bool showResults, PvpResultID) override { End(showResults, true); }
  void OnUnitDefeat(bool showResults) override { End(showResults, false); }
  void MarkLeader() override;
  void UnmarkLeader() override;
  bool ContainsUnit(const IPvpUnit& unit) const override { return &unit == this; }

 protected:
  /// `kind` marks its lines in the log.
  PvpOpponent(std::string_view kind, int firstWaveIndex) : waveIndex(firstWaveIndex), kind_(kind) {}

  /// Takes its lives and its panel.
  void TakeSeat();
  static Wait UntilMatchStarts();
  static int WaveCount();
  /// Neither dead nor finished, in a match that is still on.
  bool IsRacing() const;
  void Report(std::string_view what) const;

  void SpendTime(float seconds);
  /// Moves on to the next wave.
  void EnterWave();
  void DropLife();
  void ChangeShip(int shipIndex);
  void Finish();

  int waveIndex;
  float waveTimePassed = 0;
  int currentShipIndex = 0;

 private:
  void Die();
  void End(bool showResults, bool victory);

  std::string_view kind_;
  Ref<PvpUserWidget> pvpUserWidget;
  int livesLeft = 0;
  int team_ = 0;
  bool isDead = false, isFinished = false;
};

}  // namespace voidlark
