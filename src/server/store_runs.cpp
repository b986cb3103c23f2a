// The store's recorded PvP runs.

#include <algorithm>

#include "platform/net/crypto.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

/// Opponents are drawn from this many of the newest runs that fit.
constexpr int kCandidates = 100;

/// "1v1" for both "Ai1v1" and "Player1v1".
std::string_view FormatOf(std::string_view gameMode) {
  for (const std::string_view opponents : {"Ai", "Player"}) {
    if (gameMode.starts_with(opponents)) return gameMode.substr(opponents.size());
  }
  return gameMode;
}

std::vector<std::string> Texts(SqlRows rows) {
  std::vector<std::string> texts;
  while (rows.Next()) texts.push_back(rows.Text(0));
  return texts;
}

std::vector<wire::PvpRunObject> ReadRuns(const std::vector<std::string>& texts) {
  std::vector<wire::PvpRunObject> runs;
  runs.reserve(texts.size());
  for (const std::string& json : texts) runs.push_back(wire::FromJson<wire::PvpRunObject>(json));
  return runs;
}

}  // namespace

std::string Store::SaveRun(wire::PvpRunObject run) {
  run.id = NewGuid();
  const std::scoped_lock lock(mutex_);
  database_.Transaction([&] {
    database_.Run("REPLACE INTO runs (user_id, version, format, game_id, combat_power, json) VALUES (?, ?, ?, ?, ?, ?)",
                  run.userId, run.version, FormatOf(run.gameMode), run.gameId, run.combatPower, wire::ToJson(run));
    database_.Run(
        "DELETE FROM runs WHERE seq IN (SELECT seq FROM runs WHERE user_id = ? ORDER BY seq DESC LIMIT -1 OFFSET ?)",
        run.userId, kRunsPerUser);
  });
  return run.id;
}

std::vector<wire::PvpRunObject> Store::RunsByCombatPower(const RunSearch& search, float min, float max, int count) {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> found = Texts(database_.Query(
      "SELECT json FROM runs WHERE version = ? AND format = ? AND user_id != ? AND combat_power BETWEEN ? AND ? "
      "ORDER BY seq DESC LIMIT ?",
      search.version, FormatOf(search.gameMode), search.askingUserId, min, max, kCandidates));
  std::ranges::shuffle(found, shuffler_);
  found.resize(std::min<std::size_t>(found.size(), std::clamp(count, 0, kMaxOpponents)));
  return ReadRuns(found);
}

std::vector<wire::PvpRunObject> Store::RunsByGameId(const RunSearch& search, const std::string& gameId) {
  const std::scoped_lock lock(mutex_);
  return ReadRuns(
      Texts(database_.Query("SELECT json FROM runs WHERE game_id = ? AND version = ? AND format = ? AND user_id != ? "
                            "ORDER BY seq DESC LIMIT ?",
                            gameId, search.version, FormatOf(search.gameMode), search.askingUserId, kMaxOpponents)));
}

}  // namespace voidlark::server
