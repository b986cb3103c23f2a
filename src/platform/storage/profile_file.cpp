/*
 * Keeps a profile as key and value rows of one SQLite table. Opening an existing file checks its
 * soundness and the presence of the table before the object can be used, and `ReadAll` and `Write`
 * then work on that connection. `Create` runs the same `Write` against a database in memory and
 * puts the serialized bytes in place as a file. Results passed through `Check` become exceptions
 * that tell damage from other failures. `sqlite3_close` refuses while a statement is alive, so no
 * `Statement` may outlive its `ProfileFile`.
 */
#include "platform/storage/profile_file.h"

#include <sqlite3.h>

#include "platform/storage/files.h"

namespace voidlark {
namespace {

// A NULL column gives an empty string. The bytes are counted after the text is fetched, so the
// count is that of the UTF-8 form.
std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The overload that fits the value decides how SQLite stores it, and `ReadAll` relies on that to
// tell an integer from a float.
void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
// SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay unchanged
// until the statement has been stepped.
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

void ProfileFile::Create(const std::filesystem::path& path, const Profile& values) {
  // The private constructor skips the checks, which would fail here for want of a table.
  ProfileFile draft(":memory:", SQLITE_OPEN_READWRITE);
  // A column without a type keeps each value's own.
  draft.Execute("CREATE TABLE profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // `Write` touches just the keys it is given, so all of them are named.
  std::set<std::string, std::less<>> keys;
  for (const auto& entry : values) keys.insert(entry.first);
  draft.Write(values, keys);

  sqlite3_int64 size = 0;
  // The serialized buffer belongs to the caller and has to go back through `sqlite3_free`.
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(draft.database_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw std::bad_alloc();
  // A log left by an earlier file of this name would be replayed into the new one.
  std::filesystem::remove(path.string() + "-wal");
  ReplaceFile(path, {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)});
}

void ProfileFile::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
  // SQLite finds a log by the database's name, so commits still in the log would be lost to the
  // renamed file if it stayed behind.
  const std::string log = from.string() + "-wal";
  if (std::filesystem::exists(log)) std::filesystem::rename(log, to.string() + "-wal");
}

ProfileFile::ProfileFile(const char* name, int flags) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name, &database, flags, nullptr);
  // A failed open usually still yields a handle. Owning it before the check closes it on a throw
  // and lets `Check` read its message.
  database_.reset(database);
  Check(result);
}

ProfileFile::ProfileFile(const std::filesystem::path& path) : ProfileFile(path.c_str(), SQLITE_OPEN_READWRITE) {
  // Closing would otherwise fold the log into a file that turns out to be damaged.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The data folder has one user, and this spares SQLite a shared-memory file, which a full disk would refuse.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  // A sound file gives the single row "ok"; otherwise the first problem found becomes the
  // exception's text.
  const Statement check = Prepare("PRAGMA integrity_check");
  Check(sqlite3_step(check.get()));
  if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok") throw DamagedProfile(verdict);
  // Compiling the query is enough to prove that the table and both columns exist; no row is read.
  Prepare("SELECT key, value FROM profile");
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Profile ProfileFile::ReadAll() {
  Profile values;
  const Statement rows = Prepare("SELECT key, value FROM profile");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    ProfileValue& value = values[TextAt(rows.get(), 0)];
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
      case SQLITE_TEXT: value = TextAt(rows.get(), 1); break;
      // This takes floats, and turns a NULL into 0.
      default: value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
    }
  }
  return values;
}

void ProfileFile::Write(const Profile& values, const std::set<std::string, std::less<>>& keys) {
  try {
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN");
    const Statement store = Prepare("INSERT OR REPLACE INTO profile VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM profile WHERE key = ?");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      // With keys {a, b} and values {a: 1}, a is stored and b deleted. Deleting a key that has no
      // row does nothing.
      sqlite3_stmt* statement = found == values.end() ? erase.get() : store.get();
      Bind(statement, 1, key);
      if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
      Check(sqlite3_step(statement));
      // A stepped statement refuses new bindings until it is reset, and the next key may use the
      // same one.
      sqlite3_reset(statement);
    }
    Execute("COMMIT");
  } catch (...) {
    // The result is ignored on purpose: without an open transaction ROLLBACK fails, and throwing
    // for that would hide the first error.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int ProfileFile::Check(int result) const {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return result;
    case SQLITE_ERROR:  // the table is missing, or the format is unknown
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DamagedProfile(sqlite3_errmsg(database_.get()));
    default: throw std::runtime_error(sqlite3_errmsg(database_.get()));
  }
}

void ProfileFile::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

ProfileFile::Statement ProfileFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On failure SQLite leaves the pointer null, so the throw leaks nothing.
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

}  // namespace voidlark
