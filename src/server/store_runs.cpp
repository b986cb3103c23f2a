// The store's recorded PvP runs.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "platform/net/crypto.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

/// Opponents are drawn from this many runs that lie together in the order of combat power.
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

// The index of combat power is read from a random point of the range onwards, and from its start if that gives too
// few, so that a search reads a hundred runs however many there are. Of equal powers, the newest come first.
std::vector<wire::PvpRunObject> Store::RunsByCombatPower(const RunSearch& search, float min, float max, int count) {
  std::vector<std::string> found;
  if (!(min <= max)) return {};
  {
    const std::scoped_lock lock(mutex_);
    const double share = std::uniform_real_distribution<double>(0, 1)(shuffler_);
    const auto pivot = static_cast<float>(min + (static_cast<double>(max) - min) * share);
    const auto read = [&](float from, float to, const char* below) {
      std::vector<std::string> more = Texts(database_.Query(
          fmt::format("SELECT json FROM runs WHERE version = ? AND format = ? AND combat_power >= ? AND "
                      "combat_power {} ? AND user_id != ? ORDER BY combat_power, seq DESC LIMIT ?",
                      below),
          search.version, FormatOf(search.gameMode), from, to, search.askingUserId,
          kCandidates - static_cast<int>(found.size())));
      std::ranges::move(more, std::back_inserter(found));
    };
    read(pivot, max, "<=");
    if (std::ssize(found) < kCandidates && min < pivot) read(min, pivot, "<");
    std::ranges::shuffle(found, shuffler_);
  }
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
