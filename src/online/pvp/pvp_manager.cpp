#include "online/pvp/pvp_manager.h"

#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_game_ui.h"
#include "play/game_manager_behavior.h"

namespace voidlark {
namespace {

/// The match clock shows for this many last seconds.
constexpr float kFinalSeconds = 30;

bool Overtakes(const IPvpUnit& unit, const IPvpUnit& leader) {
  if (unit.IsFinished() && (!leader.IsFinished() || unit.CurrentWaveTime() < leader.CurrentWaveTime())) return true;
  if (unit.CurrentWaveIndex() != leader.CurrentWaveIndex()) return unit.CurrentWaveIndex() > leader.CurrentWaveIndex();
  // Whoever has been in the wave for longer reached it first.
  return unit.CurrentWaveTime() > leader.CurrentWaveTime();
}

}  // namespace

void PvpManager::Update() {
  timePassed = timePassed < Rules.timeLimit ? timePassed + Time::delta() : Rules.timeLimit;
  deathTimeLeft = deathTimeLeft > 0 ? deathTimeLeft - Time::delta() : 0;

  const std::vector<IPvpUnit*> units = Units();
  leader_ = 0;
  for (size_t n = 1; n < units.size(); ++n) {
    if (Overtakes(*units[n], *units[leader_])) leader_ = n;
  }
  OnRanked();

  if (!PvpGameUI::Instance) return;
  if (deathTimeStarted) {
    PvpGameUI::Instance->ShowTime(deathTimeLeft);
  } else if (TimeLeft() <= kFinalSeconds) {
    PvpGameUI::Instance->ShowTime(TimeLeft());
  }
}

PvpResult PvpManager::CheckWinner() {
  using enum PvpResultID;
  const std::vector<IPvpUnit*> units = Units();
  const IPvpUnit& local = *units.front();
  if (std::ranges::any_of(units, &IPvpUnit::IsFinished)) return Decide(Finish, "1st finish");

  // Not `IsAlive`: a team of which one pilot is left is neither alive nor dead, and races on.
  const auto racing = std::ranges::count(units, false, &IPvpUnit::IsDead);
  if (racing == 0) return Decide(WipeOut, "elimination");
  if (racing == 1) {
    if (!Leader()->IsDead()) return Decide(Survivor, "last standing");
    if (DeathTimeFinished()) return Decide(BestRun, "death time");
  } else if (std::abs(local.CurrentWaveIndex() - BestEnemyWave()) >= Rules.gameOverWaveDifference) {
    return Decide(WaveLead, "wave lead");
  }
  if (TimeLeft() <= 0) return Decide(TimeOut, "time out");

  if ((local.IsDead() || racing == 1) && !deathTimeStarted && TimeLeft() >= Rules.deathTimeLimit) StartDeathTime();
  return {};
}

PvpResult PvpManager::Decide(PvpResultID result, std::string_view how) {
  Log::Info("PVP-Victory by {}: {}", how, Leader()->name());
  return {Leader(), result};
}

void PvpManager::StartDeathTime() {
  Log::Info("PVP-Death time started");
  deathTimeStarted = true;
  deathTimeLeft = Rules.deathTimeLimit;
}

std::vector<IPvpUnit*> FreeForAllPvpManager::Units() {
  std::vector<IPvpUnit*> units;
  for (const Ref<IPvpUnit>& player : players) units.push_back(&*player);
  return units;
}

void FreeForAllPvpManager::OnRanked() {
  for (const Ref<IPvpUnit>& player : players) {
    best_wave_ = std::max(best_wave_, player->CurrentWaveIndex());
    if (!player->IsLocalPlayer()) best_enemy_wave_ = std::max(best_enemy_wave_, player->CurrentWaveIndex());
  }

  // Against three simulated pilots, a player who is dead and behind need not watch the rest. It is death that counts,
  // not a hidden ship: a lost life hides it too, for a frame.
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  if (!level || !players.front()->IsDead()) return;
  level->isPlayerLead = Leader()->name().find("Player") != std::string::npos;
  if (LevelManagerMultiplayer::GameMode == PvpGameMode::Ai1v3 && !level->isPlayerLead) level->publicWaitDefeat();
}

std::vector<IPvpUnit*> TeamPvpManager::Units() {
  std::vector<IPvpUnit*> units;
  for (PvpTeam& team : teams) units.push_back(&team);
  return units;
}

// Only the opposing team counts, so the leader is not marked until that one has moved on.
void TeamPvpManager::OnRanked() {
  best_wave_ = best_enemy_wave_ = std::max(teams.back().CurrentWaveIndex(), 0);
  for (PvpTeam& team : teams) team.UpdateGUI();
}

}  // namespace voidlark
