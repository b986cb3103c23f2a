// The lobby's search for recorded opponents.
#include "online/client/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/recorded_runs.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

/// Opponents are at most this much stronger or weaker.
constexpr float kCombatPowerReach = 5;

}  // namespace

// Waits for a login, searches, then fills `ghosts` and starts the counter. An empty list may mean
// a failed request or that no run passed the checks; either way the opponents become simulated
// ones and play starts at once.
Routine pvpContorller::FindRecordedOpponents() {
  enemyName->text = "Waiting for login";
  co_await Until([] { return API::Instance && API::Instance->User; });

  enemyName->text = "Waiting for server";
  std::vector<wire::PvpRunObject> runs;
  co_await Search(&runs);
  enemyName->text.clear();
  if (runs.empty()) {
    Log::Info("PVP: get opponents failed");
    opponentType = PvpOpponentType::AI;
    co_return OnPlay();
  }

  Log::Info("PVP: get opponents successful ({})", runs.size());
  ghosts.clear();
  for (const wire::PvpRunObject& run : runs) {
    const auto user = co_await API::Instance->GetUser(run.userId);
    // A user who cannot be fetched or has no name gets the name at the run's own place: the second
    // run takes CurrentEnemyNames[1]. This counts on `ghosts` having been cleared before the loop.
    const bool named = user && !user->data.name.empty();
    ghosts.push_back({named ? user->data.name : CurrentEnemyNames[ghosts.size()], run});
  }
  enemyName->text = ghosts.front().PlayerName;
  PrintTo(userMode, "{0}/{0}", CurrentEnemyNames.size());
  StartCounter();
}

// Writes through the pointer after its waits, so the list must outlive them; the caller keeps it
// in its own coroutine. With a combat power of 40, runs from 35 to 45 qualify.
Routine pvpContorller::Search(std::vector<wire::PvpRunObject>* runs) {
  const float weakest = LevelManagerMultiplayer::CombatPower - kCombatPowerReach;
  const float strongest = LevelManagerMultiplayer::CombatPower + kCombatPowerReach;
  const std::string mode(EnumName(LevelManagerMultiplayer::GameMode));
  const wire::RunRules rules{knownWaves, shipCount};
  const auto take = [&](const std::optional<API::GetOpponentsResponse>& reply) {
    *runs = reply.value_or(API::GetOpponentsResponse()).runs;
    // Unplayable runs go before the draw, so they cannot take one of the playerCount - 1 places.
    std::erase_if(*runs, [&](const auto& run) { return !wire::IsPlayableRun(run, rules); });
    *runs = SelectOpponents(std::move(*runs), weakest, strongest, LevelManagerMultiplayer::Rules->playerCount - 1);
  };

  const auto by_power = co_await API::Instance->GetOpponentsByCombatPower(weakest, strongest, 1, mode);
  take(by_power);
  if (runs->empty() || gameType == PvpGameType::Pvp1v1) co_return;
  // Several opponents must have flown the same waves, so they come from one match.
  const auto by_match = co_await API::Instance->GetOpponentsByGameId(runs->front().gameId, mode);
  // Replaces the first list instead of adding to it, so a match without a fitting run leaves the
  // list empty.
  take(by_match);
}

}  // namespace voidlark
