#pragma once

#include <vector>

#include "online/pvp/i_pvp_unit.h"
#include "platform/scene/ref.h"

namespace voidlark {

class PvpTeamWidget;

/// Two pilots judged as one. Their waves and times add up; the team is alive, dead or finished only when both are.
class PvpTeam final : public IPvpUnit {
 public:
  /// Gives the players that number, too.
  PvpTeam(int team, std::vector<Ref<IPvpUnit>> players);

  /// Shows the sum of the players' wave numbers.
  void UpdateGUI();

  std::string name() const override { return name_; }
  bool IsAlive() const override;
  bool IsDead() const override;
  bool IsFinished() const override;
  int CurrentWaveIndex() const override;
  float CurrentWaveTime() const override;
  bool IsLocalPlayer() const override;
  int Team() const override { return team_; }
  void SetTeam(int team) override;

  void OnUnitVictory(bool showResults, PvpResultID resultID) override;
  void OnUnitDefeat(bool showResults) override;
  void MarkLeader() override;
  void UnmarkLeader() override;
  bool ContainsUnit(const IPvpUnit& unit) const override;

 private:
  std::vector<Ref<IPvpUnit>> Players;
  std::string name_;
  int team_ = 0;
  Ref<PvpTeamWidget> widget;
};

}  // namespace voidlark
