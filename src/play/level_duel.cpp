// The game manager's share of a duel: it seats the opponents, and acts on the judge's verdict.
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_ai_player.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_ghost_player.h"
#include "online/pvp/pvp_manager.h"
#include "online/pvp/pvp_statistics.h"
#include "online/user/user_name.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"

namespace voidlark {
namespace {

/// A recorded run if one was fetched for that seat, else a simulated pilot.
Ref<IPvpUnit> SeatOpponent(const GameManagerBehavior& manager, size_t seat) {
  // Seat numbers count opponents only, so seat 0 is the second unit of the match. When fewer runs
  // were fetched than there are seats, the remaining seats fall through to simulated pilots.
  if (HasRecordedOpponents(LevelManagerMultiplayer::GameMode) && seat < pvpContorller::ghosts.size()) {
    const Ref<PvpGhostPlayer> ghost = Instantiate(manager.ghostPlayerPrefab);
    ghost->run = pvpContorller::ghosts[seat].Run;
    ghost->pilotName = pvpContorller::ghosts[seat].PlayerName;
    return ghost;
  }
  const Ref<PvpAiPlayer> pilot = Instantiate(manager.aiPlayerPrefab);
  const std::vector<std::string>& names = pvpContorller::CurrentEnemyNames;
  pilot->pilotName = seat < names.size() ? names[seat] : UserName::generateAIName();
  return pilot;
}

}  // namespace

// The local player is always the first unit, and each opponent takes its seat from the list's size
// less one: with a playerCount of 4, the seats handed out are 0, 1 and 2.
void GameManagerBehavior::SetUpDuel() {
  const PvpRules& rules = *LevelManagerMultiplayer::Rules;
  Player::instance->InitializeMultiplayer(rules.playerLives);
  std::vector<Ref<IPvpUnit>> units{Player::instance};
  while (std::ssize(units) < rules.playerCount) units.push_back(SeatOpponent(*this, units.size() - 1));

  // A team match needs four units, or at() throws. The order of seating decides the sides: the
  // local player and seat 0 form team 1, seats 1 and 2 form team 2.
  if (HasTeams(LevelManagerMultiplayer::GameMode)) {
    pvpManager = std::make_shared<TeamPvpManager>(
        rules, std::vector{PvpTeam(1, {units.at(0), units.at(1)}), PvpTeam(2, {units.at(2), units.at(3)})});
  } else {
    pvpManager = std::make_shared<FreeForAllPvpManager>(rules, units);
  }
}

// Brings the manager up to date before asking for a verdict. While there is no winner it only
// moves the leader's mark; with one, it ends the match for every unit.
void GameManagerBehavior::JudgeDuel() {
  pvpManager->Update();
  const PvpResult result = pvpManager->CheckWinner();
  if (!result.Winner) {
    // At a best wave of 0 nobody has earned the lead yet, so the marks are left as they are.
    if (pvpManager->BestWave() <= 0) return;
    for (IPvpUnit* unit : pvpManager->Units()) unit == pvpManager->Leader() ? unit->MarkLeader() : unit->UnmarkLeader();
    return;
  }

  gameOver = true;
  const bool showResults = result.ResultID != PvpResultID::WaveLead;
  for (IPvpUnit* unit : pvpManager->Units()) {
    if (result.Winner->ContainsUnit(*unit)) {
      unit->OnUnitVictory(showResults, result.ResultID);
    } else {
      unit->OnUnitDefeat(showResults);
    }
  }
  const bool won = result.Winner->IsLocalPlayer();
  if (PvpStatistics::Instance) PvpStatistics::Instance->AddGameResult(won, result.ResultID);
  // A player who left through publicWaitDefeat already has a defeat screen on its way, so the
  // verdict then only reaches the units and the statistics. Otherwise a loss waits these 2 and
  // then the 1 of WaitDefeat.
  if (!left_duel_) Invoke(won ? &GameManagerBehavior::Victory : &GameManagerBehavior::WaitDefeat, 2);
}

void GameManagerBehavior::publicWaitDefeat() {
  if (!std::exchange(left_duel_, true)) WaitDefeat();
}

// Ends the match without a verdict: every unit is defeated, the local player included, and neither
// statistics nor an end screen follow from here.
void GameManagerBehavior::ForcePvpGameOver() {
  gameOver = true;
  if (!pvpManager) return;
  for (IPvpUnit* unit : pvpManager->Units()) unit->OnUnitDefeat(false);
}

void GameManagerBehavior::getActualWinner() {
  if (!pvpManager) return;
  pvpManager->Update();
  pvpManager->CheckWinner();
}

}  // namespace voidlark
