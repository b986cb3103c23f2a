// The store's tables, and its users and logins.

#include "platform/net/crypto.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

constexpr std::size_t kTokenBytes = 32;

// Each `seq` grows with every row written, and so tells older from newer without trusting a clock.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL, name TEXT NOT NULL DEFAULT '');

  CREATE TABLE IF NOT EXISTS tokens (seq INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_of_user ON tokens (user_id);

  CREATE TABLE IF NOT EXISTS runs (
    seq INTEGER PRIMARY KEY, user_id TEXT NOT NULL, version INTEGER NOT NULL, format TEXT NOT NULL,
    game_id TEXT NOT NULL, combat_power REAL NOT NULL, json TEXT NOT NULL, UNIQUE (user_id, version, game_id));
  DROP INDEX IF EXISTS runs_by_power;
  CREATE INDEX IF NOT EXISTS runs_by_power_newest ON runs (version, format, combat_power, seq DESC);
  CREATE INDEX IF NOT EXISTS runs_by_game ON runs (game_id);

  CREATE TABLE IF NOT EXISTS ranks (
    seq INTEGER PRIMARY KEY, id TEXT NOT NULL, user_id TEXT NOT NULL, board TEXT NOT NULL, version INTEGER NOT NULL,
    type TEXT NOT NULL, value REAL NOT NULL, UNIQUE (user_id, board, version));
  CREATE INDEX IF NOT EXISTS ranks_in_order ON ranks (board, version, value DESC, seq);
)";

/// Only this is stored, so that a copy of the file logs nobody in.
std::string DigestOf(const std::string& token) { return ToBase64(Sha256(token)); }

}  // namespace

// Runs at each start; the IF NOT EXISTS clauses leave existing tables and their rows alone.
Store::Store(const std::filesystem::path& file) : database_(file) { database_.RunScript(kSchema); }

// Hashing is slow on purpose, so it is done outside the lock.
std::optional<wire::LoginResponse> Store::Login(const wire::LoginRequest& request) {
  // Each helper takes the mutex for itself, so Login must not hold it when it calls one.
  std::optional<Account> account = FindAccount(request.username);
  if (!account) {
    // An unknown name is no failure: the password given now becomes the account's.
    account = Account{NewGuid(), HashPassword(request.password)};
    // Another login may create the name while this one hashes. The second round then finds that
    // account and checks the password against it, as for any earlier user.
    if (!CreateAccount(request.username, *account)) return Login(request);
  } else if (!PasswordMatches(request.password, account->passwordHash)) {
    return std::nullopt;
  }
  // Members are initialized in order, so the token is stored before the user is read. value()
  // throws if no user has the id.
  return wire::LoginResponse{.token = IssueToken(account->userId), .user = FindUser(account->userId).value()};
}

std::optional<Store::Account> Store::FindAccount(const std::string& username) {
  const std::scoped_lock lock(mutex_);
  SqlRows row = database_.Query("SELECT id, password_hash FROM users WHERE username = ?", username);
  if (!row.Next()) return std::nullopt;
  return Account{row.Text(0), row.Text(1)};
}

bool Store::CreateAccount(const std::string& username, const Account& account) {
  const std::scoped_lock lock(mutex_);
  // Asked again under the same lock as the insert, because FindAccount's answer may be out of date
  // by now. A taken name then gives false instead of an exception from the UNIQUE column.
  if (database_.Query("SELECT 1 FROM users WHERE username = ?", username).Next()) return false;
  // The display name is left out and keeps the column's default until Rename sets it.
  database_.Run("INSERT INTO users (id, username, password_hash) VALUES (?, ?, ?)", account.userId, username,
                account.passwordHash);
  return true;
}

// A few earlier tokens stay good: requests may be on their way while their sender logs in again.
std::string Store::IssueToken(const std::string& userId) {
  const std::string token = ToBase64(RandomBytes(kTokenBytes));
  const std::scoped_lock lock(mutex_);
  database_.Transaction([&] {
    // The table gets the digest alone; the token itself leaves only through the return value.
    database_.Run("INSERT INTO tokens (digest, user_id) VALUES (?, ?)", DigestOf(token), userId);
    // The new row has the highest seq, so it is among the 8 that are skipped here. A ninth login
    // pushes out the oldest.
    database_.Run(
        "DELETE FROM tokens WHERE seq IN (SELECT seq FROM tokens WHERE user_id = ? ORDER BY seq DESC LIMIT -1 OFFSET "
        "?)",
        userId, kTokensPerUser);
  });
  return token;
}

void Store::Logout(const std::string& token) {
  const std::scoped_lock lock(mutex_);
  // A token that is unknown or already gone matches no row, which is not an error.
  database_.Run("DELETE FROM tokens WHERE digest = ?", DigestOf(token));
}

// Finds the token by hashing it just as IssueToken did: equal tokens give equal digests. Returns
// nothing once a token has been logged out or pushed out by newer ones.
std::optional<std::string> Store::UserIdOf(const std::string& token) {
  const std::scoped_lock lock(mutex_);
  SqlRows row = database_.Query("SELECT user_id FROM tokens WHERE digest = ?", DigestOf(token));
  if (!row.Next()) return std::nullopt;
  return row.Text(0);
}

std::optional<wire::UserObject> Store::FindUser(const std::string& userId) {
  const std::scoped_lock lock(mutex_);
  SqlRows row = database_.Query("SELECT username, name FROM users WHERE id = ?", userId);
  if (!row.Next()) return std::nullopt;
  return wire::UserObject{.id = userId, .username = row.Text(0), .data = {.name = row.Text(1)}};
}

void Store::Rename(const std::string& userId, const std::string& name) {
  const std::scoped_lock lock(mutex_);
  // The values follow the order of the question marks, so the name comes before the id. An unknown
  // id changes nothing and raises no error.
  database_.Run("UPDATE users SET name = ? WHERE id = ?", name, userId);
}

void Store::Reset(const std::string& userId) {
  const std::scoped_lock lock(mutex_);
  // One transaction, so that a failure halfway leaves the name, the runs and the ranks as they
  // were.
  database_.Transaction([&] {
    database_.Run("UPDATE users SET name = '' WHERE id = ?", userId);
    database_.Run("DELETE FROM runs WHERE user_id = ?", userId);
    database_.Run("DELETE FROM ranks WHERE user_id = ?", userId);
  });
}

}  // namespace voidlark::server
