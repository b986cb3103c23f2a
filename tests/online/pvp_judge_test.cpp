/*
 * Checks who wins a PvP match, why and when, for single pilots and for teams. Each match is a row
 * of motionless pilots; Judge hands them to a manager, asks it again and again while it adds up
 * the time, and compares the first winner with the row. Since the pilots never change, a decision
 * that does not come at once can only come from the passing of time.
 */
#include <deque>

#include "online/pvp/pvp_manager.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using enum PvpResultID;

enum Fate { kAlive, kDead, kFinished };

struct Standing {
  Fate fate;
  int wave;
  float time = 0;
};

struct Pilot : Entity, IPvpUnit {
  Pilot(Standing standing, bool local) : standing(standing), local(local) {}

  std::string name() const override { return "Pilot"; }
  // A finished pilot counts as alive too.
  bool IsAlive() const override { return !IsDead(); }
  bool IsDead() const override { return standing.fate == kDead; }
  bool IsFinished() const override { return standing.fate == kFinished; }
  int CurrentWaveIndex() const override { return standing.wave; }
  float CurrentWaveTime() const override { return standing.time; }
  bool IsLocalPlayer() const override { return local; }
  int Team() const override { return 0; }
  void SetTeam(int) override {}
  void OnUnitVictory(bool, PvpResultID) override {}
  void OnUnitDefeat(bool) override {}
  void MarkLeader() override {}
  void UnmarkLeader() override {}
  bool ContainsUnit(const IPvpUnit& unit) const override { return &unit == this; }

  Standing standing;
  bool local;
};

struct Match {
  const char* what;
  /// The local pilot first.
  std::vector<Standing> pilots;
  PvpResultID result;
  // An index into pilots; in a team match it stands for the pilot's whole team.
  int winner;
  // When the decision is due; 0 means at the first time of asking.
  float seconds = 0;
  float timeLimit = 300;
};

class PvpJudgeTest : public EngineTest {
 protected:
  /// Asks the judge in every frame, while nobody moves.
  void Judge(const Match& match, bool teams) {
    SCOPED_TRACE(match.what);
    Frames(1);
    // The units refer to these pilots, and a deque leaves its elements in place as it grows, where
    // a vector could move them.
    std::deque<Pilot> pilots;
    std::vector<Ref<IPvpUnit>> units;
    // The list is still empty for the first pilot alone, which makes that one local.
    for (const Standing& standing : match.pilots) units.emplace_back(pilots.emplace_back(standing, units.empty()));
    PvpRules rules;
    rules.timeLimit = match.timeLimit;
    std::unique_ptr<PvpManager> judge = std::make_unique<FreeForAllPvpManager>(rules, units);
    if (teams) {
      judge = std::make_unique<TeamPvpManager>(
          rules, std::vector{PvpTeam(1, {units[0], units[1]}), PvpTeam(2, {units[2], units[3]})});
    }

    PvpResult result;
    float seconds = 0;
    // The bound lies beyond the longest time limit of 300, so a match without a decision ends as
    // well.
    for (; !result.Winner && seconds < 400; seconds += Time::delta()) {
      judge->Update();
      result = judge->CheckWinner();
    }
    // A wrong result stops the case here, before the winner is dereferenced.
    ASSERT_EQ(result.ResultID, match.result);
    EXPECT_TRUE(result.Winner->ContainsUnit(pilots[match.winner]));
    EXPECT_NEAR(seconds, match.seconds, 0.1f);
  }
};

TEST_F(PvpJudgeTest, DecidesAFreeForAll) {
  // A lead of six waves decides at once, 7 against 1, while 6 against 1 waits for the time limit.
  // A last survivor who is behind has 45 seconds to catch up, unless the limit comes first, as
  // with 40. While two are still racing, that delay does not apply.
  const Match matches[] = {
      {"the first to finish", {{kAlive, 7, 30}, {kFinished, 8}}, Finish, 1},
      {"two finish at once, the later one sooner", {{kFinished, 8, 9}, {kFinished, 8, 5}}, Finish, 1},
      {"two finish at once, the later one slower", {{kFinished, 8, 5}, {kFinished, 8, 9}}, Finish, 1},
      {"a dead heat", {{kFinished, 8, 5}, {kFinished, 8, 5}}, Finish, 0},
      {"all are dead", {{kDead, 2}, {kDead, 3}, {kDead, 1}}, WipeOut, 1},
      {"the last one alive leads", {{kDead, 2, 5}, {kAlive, 2, 6}}, Survivor, 1},
      {"the last one alive never catches up", {{kDead, 7}, {kAlive, 0}}, BestRun, 0, 45},
      {"too late for a death time", {{kDead, 3}, {kAlive, 1}}, TimeOut, 0, 40, 40},
      {"six waves ahead", {{kAlive, 7}, {kAlive, 1}, {kAlive, 0}}, WaveLead, 0},
      {"six behind a dead leader", {{kAlive, 0}, {kAlive, 1}, {kDead, 6}}, WaveLead, 2},
      {"five ahead is not enough", {{kAlive, 6}, {kAlive, 1}}, TimeOut, 0, 300},
      {"a death time ends nothing while two race", {{kDead, 3}, {kAlive, 1}, {kAlive, 4}}, TimeOut, 2, 300},
  };
  for (const Match& match : matches) Judge(match, false);
}

TEST_F(PvpJudgeTest, DecidesBetweenTeams) {
  // A team's waves are added up: 4 and 4 against 1 and 1 is a lead of six, and 3 and 3 stays ahead
  // of 2 and 2. To finish, both members must have finished; one finished and one dead do not end
  // the match.
  const Match matches[] = {
      {"both of a team finish", {{kFinished, 8}, {kAlive, 7}, {kFinished, 8}, {kFinished, 8}}, Finish, 3},
      {"one finished and one dead race on", {{kFinished, 8}, {kDead, 1}, {kAlive, 4}, {kAlive, 4}}, TimeOut, 1, 300},
      {"all are dead", {{kDead, 4}, {kDead, 0}, {kDead, 2}, {kDead, 3}}, WipeOut, 2},
      {"the wingmate carries on", {{kDead, 1}, {kAlive, 4}, {kDead, 2}, {kDead, 2}}, Survivor, 0},
      {"the fallen team stays ahead", {{kDead, 3}, {kDead, 3}, {kAlive, 2}, {kAlive, 2}}, BestRun, 0, 45},
      {"leads add up", {{kAlive, 1}, {kAlive, 1}, {kAlive, 4}, {kAlive, 4}}, WaveLead, 2},
  };
  for (const Match& match : matches) Judge(match, true);
}

}  // namespace
}  // namespace voidlark
