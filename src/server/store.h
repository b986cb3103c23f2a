#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/records.h"
#include "server/sql_database.h"

namespace voidlark::server {

struct BoardKey {
  std::string id;
  int version = 0;
};

/// Whose runs a player is looking for: anybody else's, in one format.
struct RunSearch {
  std::string askingUserId;
  int version = 0;
  /// "Ai1v1" and "Player1v1" are the same format: a run against simulated opponents can be raced by real ones.
  std::string gameMode;
};

/// All that the server remembers: users, their logins, their recorded runs and the leaderboards. It does as it is
/// told; who may ask for what is the endpoints' business. Safe on any thread.
class Store {
 public:
  /// Older logins and runs of a user make way for newer ones.
  static constexpr int kTokensPerUser = 8;
  static constexpr int kRunsPerUser = 30;
  /// The game keeps a few boards, and a new version of one starts it afresh.
  static constexpr int kBoardsPerUser = 16;
  /// The most that one reply holds.
  static constexpr int kMaxOpponents = 20;
  static constexpr int kMaxPageRows = 200;

  explicit Store(const std::filesystem::path& file);

  /// Creates the user at their first login. Nothing if the password is wrong.
  std::optional<wire::LoginResponse> Login(const wire::LoginRequest& request);
  void Logout(const std::string& token);
  std::optional<std::string> UserIdOf(const std::string& token);

  std::optional<wire::UserObject> FindUser(const std::string& userId);
  void Rename(const std::string& userId, const std::string& name);
  /// Forgets the name, the runs and the ranks. The login stays.
  void Reset(const std::string& userId);

  /// Replaces the user's earlier run of the same match. Returns the stored run's id.
  std::string SaveRun(wire::PvpRunObject run);
  std::vector<wire::PvpRunObject> RunsByCombatPower(const RunSearch& search, float min, float max, int count);
  std::vector<wire::PvpRunObject> RunsByGameId(const RunSearch& search, const std::string& gameId);

  /// Replaces the user's entry on the board. Returns the entry's id.
  std::string SaveRank(const wire::UserRankObject& rank);
  std::optional<wire::UserRankObject> FindRank(const std::string& userId, const BoardKey& board);
  /// Positions `from` to `to`, both included. Of equal values, the one reached first stands higher.
  wire::GetLeaderboardResponse Page(const std::string& askingUserId, const BoardKey& board, int from, int to);

 private:
  struct Account {
    std::string userId;
    std::string passwordHash;
  };

  std::optional<Account> FindAccount(const std::string& username);
  /// False if another login took the name in the meantime.
  bool CreateAccount(const std::string& username, const Account& account);
  std::string IssueToken(const std::string& userId);

  std::mutex mutex_;
  SqlDatabase database_;
  /// Varies the opponents. Its fixed seed keeps playtests repeatable.
  std::mt19937 shuffler_;
};

}  // namespace voidlark::server
