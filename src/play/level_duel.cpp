// The game manager's share of a duel: it seats the opponents, and acts on the judge's verdict.
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_manager.h"
#include "online/pvp/pvp_opponents.h"
#include "online/pvp/pvp_statistics.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"

namespace voidlark {
namespace {

bool HasRecordedOpponents(PvpGameMode mode) {
  return mode == PvpGameMode::Player1v1 || mode == PvpGameMode::Player1v3 || mode == PvpGameMode::Player2v2;
}

/// A recorded run if one was fetched for that seat, else a simulated pilot.
Ref<IPvpUnit> SeatOpponent(const GameManagerBehavior& manager, size_t seat) {
  if (HasRecordedOpponents(LevelManagerMultiplayer::GameMode) && seat < pvpContorller::ghosts.size()) {
    const Ref<PvpGhostPlayer> ghost = Instantiate(manager.ghostPlayerPrefab);
    ghost->run = pvpContorller::ghosts[seat].Run;
    ghost->object().SetName(pvpContorller::ghosts[seat].PlayerName);
    return ghost.As<IPvpUnit>();
  }
  const Ref<PvpAiPlayer> pilot = Instantiate(manager.aiPlayerPrefab);
  if (seat < pvpContorller::CurrentEnemyNames.size()) pilot->object().SetName(pvpContorller::CurrentEnemyNames[seat]);
  return pilot.As<IPvpUnit>();
}

PvpTeam FormTeam(int number, std::vector<Ref<IPvpUnit>> members) {
  for (const Ref<IPvpUnit>& member : members) member->SetTeam(number);
  return {number, std::move(members)};
}

}  // namespace

void GameManagerBehavior::SetUpDuel() {
  const PvpRules rules = LevelManagerMultiplayer::Rules();
  Player::instance->InitializeMultiplayer(rules.playerLives);
  std::vector<Ref<IPvpUnit>> units{Player::instance.As<IPvpUnit>()};
  while (std::ssize(units) < rules.playerCount) units.push_back(SeatOpponent(*this, units.size() - 1));

  switch (const PvpGameMode mode = LevelManagerMultiplayer::GameMode) {
    case PvpGameMode::Ai1v1:
    case PvpGameMode::Ai1v3:
    case PvpGameMode::Player1v1:
    case PvpGameMode::Player1v3: pvpManager = std::make_shared<FreeForAllPvpManager>(rules, units); break;
    case PvpGameMode::Ai2v2:
    case PvpGameMode::Player2v2:
      pvpManager = std::make_shared<TeamPvpManager>(
          rules, std::vector{FormTeam(1, {units.at(0), units.at(1)}), FormTeam(2, {units.at(2), units.at(3)})});
      break;
    default: Log::Error("Pvp game mode not handled: {}", static_cast<int>(mode));
  }
}

void GameManagerBehavior::JudgeDuel() {
  pvpManager->Update();
  const PvpResult result = pvpManager->CheckWinner();
  if (!result.Winner) {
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
  Invoke(won ? &GameManagerBehavior::Victory : &GameManagerBehavior::WaitDefeat, 2);
}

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
