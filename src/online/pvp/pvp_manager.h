// The judges of a duel. The game manager asks one in every frame until it names a winner, who is always the leader.
#pragma once

#include <vector>

#include "online/pvp/pvp_rules.h"
#include "online/pvp/pvp_team.h"

namespace voidlark {

struct PvpResult {
  /// Null while the duel is undecided.
  IPvpUnit* Winner = nullptr;
  PvpResultID ResultID = PvpResultID::None;
};

class PvpManager {
 public:
  virtual ~PvpManager() = default;

  /// Advances the clocks and ranks the units.
  void Update();
  /// May start the death time.
  PvpResult CheckWinner();

  /// The players, or their teams; the local side comes first.
  virtual std::vector<IPvpUnit*> Units() = 0;
  IPvpUnit* Leader() { return Units().at(leader_); }
  int BestWave() const { return best_wave_; }
  int BestEnemyWave() const { return best_enemy_wave_; }

  float TimeLeft() const { return Rules.timeLimit - timePassed; }
  bool DeathTimeStarted() const { return deathTimeStarted; }
  bool DeathTimeFinished() const { return deathTimeStarted && deathTimeLeft <= 0; }

 protected:
  explicit PvpManager(PvpRules rules) : Rules(std::move(rules)) {}

  /// The leader is known; the best waves are still those of the last frame.
  virtual void OnRanked() = 0;

  int best_wave_ = 0, best_enemy_wave_ = 0;

 private:
  PvpResult Decide(PvpResultID result, std::string_view how);
  void StartDeathTime();

  PvpRules Rules;
  size_t leader_ = 0;
  float timePassed = 0;
  bool deathTimeStarted = false;
  float deathTimeLeft = 0;
};

/// One against one or three: everybody flies for themselves.
class FreeForAllPvpManager final : public PvpManager {
 public:
  FreeForAllPvpManager(PvpRules rules, std::vector<Ref<IPvpUnit>> players)
      : PvpManager(std::move(rules)), players(std::move(players)) {}

  std::vector<IPvpUnit*> Units() override;

 private:
  void OnRanked() override;

  std::vector<Ref<IPvpUnit>> players;
};

/// Two against two.
class TeamPvpManager final : public PvpManager {
 public:
  TeamPvpManager(PvpRules rules, std::vector<PvpTeam> teams) : PvpManager(std::move(rules)), teams(std::move(teams)) {}

  std::vector<IPvpUnit*> Units() override;

 private:
  void OnRanked() override;

  std::vector<PvpTeam> teams;
};

}  // namespace voidlark
