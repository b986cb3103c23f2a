// The store's leaderboards.

#include <algorithm>

#include "platform/net/crypto.h"
#include "server/store.h"

namespace voidlark::server {

std::string Store::SaveRank(const wire::UserRankObject& rank) {
  // FindRank locks the mutex itself, so it has to run before the lock below: one thread can't take
  // a std::mutex twice.
  const auto earlier = FindRank(rank.userId, {rank.leaderboardId, rank.version});
  // The game sends its totals again and again, which must not cost a player their place among equals.
  if (earlier && earlier->value == rank.value) return earlier->id;
  // A changed value keeps the entry's id; only its seq is new.
  const std::string id = earlier ? earlier->id : NewGuid();
  const std::scoped_lock lock(mutex_);
  database_.Transaction([&] {
    // The UNIQUE key on user, board and version makes this drop the old row and insert one with
    // the highest seq. A changed value thus ranks behind equals that were there before, and
    // outlives the clean-up below, which skips the 16 newest rows: of 17, one goes.
    database_.Run("REPLACE INTO ranks (id, user_id, board, version, type, value) VALUES (?, ?, ?, ?, ?, ?)", id,
                  rank.userId, rank.leaderboardId, rank.version, rank.leaderboardType, rank.value);
    // The entry changed longest ago makes way, as runs and logins do.
    database_.Run(
        "DELETE FROM ranks WHERE seq IN (SELECT seq FROM ranks WHERE user_id = ? ORDER BY seq DESC LIMIT -1 OFFSET ?)",
        rank.userId, kBoardsPerUser);
  });
  return id;
}

std::optional<wire::UserRankObject> Store::FindRank(const std::string& userId, const BoardKey& board) {
  const std::scoped_lock lock(mutex_);
  // Declared after the lock, so the statement is finalized before another thread can use the
  // connection.
  SqlRows row = database_.Query("SELECT id, type, value FROM ranks WHERE user_id = ? AND board = ? AND version = ?",
                                userId, board.id, board.version);
  if (!row.Next()) return std::nullopt;
  return wire::UserRankObject{.id = row.Text(0),
                              .userId = userId,
                              .version = board.version,
                              .leaderboardId = board.id,
                              .leaderboardType = row.Text(1),
                              .value = row.Float(2)};
}

wire::GetLeaderboardResponse Store::Page(const std::string& askingUserId, const BoardKey& board, int from, int to) {
  const std::scoped_lock lock(mutex_);
  wire::GetLeaderboardResponse page{.user_id = askingUserId};

  SqlRows total =
      database_.Query("SELECT COUNT(*) FROM ranks WHERE board = ? AND version = ?", board.id, board.version);
  if (total.Next()) page.total = total.Int(0);

  // Counts the entries at or above the player's own, itself included, so the best is 1. With 50,
  // 40 and 40, the later 40 comes third. Its rule for ties must match the ORDER BY below, or a
  // player's position would differ from the one in the list.
  SqlRows own = database_.Query(
      "SELECT value, (SELECT COUNT(*) FROM ranks WHERE board = own.board AND version = own.version "
      "               AND (value > own.value OR (value = own.value AND seq <= own.seq))) "
      "FROM ranks AS own WHERE user_id = ? AND board = ? AND version = ?",
      askingUserId, board.id, board.version);
  if (own.Next()) {
    page.value = own.Float(0);
    page.position = own.Int(1);
  }

  // Raised before the subtraction below, which then can't overflow. Asked for 201 to 500, the
  // query skips 200 rows and takes at most 200, numbered from 201 to 400.
  from = std::max(from, 1);
  if (to < from) return page;
  SqlRows rows = database_.Query(
      "SELECT user_id, name, value FROM ranks JOIN users ON users.id = user_id WHERE board = ? AND version = ? "
      "ORDER BY value DESC, seq LIMIT ? OFFSET ?",
      board.id, board.version, std::min(to - from + 1, kMaxPageRows), from - 1);
  for (int position = from; rows.Next(); ++position) {
    page.leaderboard.push_back({rows.Text(0), rows.Text(1), rows.Float(2), position});
  }
  return page;
}

}  // namespace voidlark::server
