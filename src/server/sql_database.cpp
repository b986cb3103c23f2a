/*
 * Turns SQLite's status codes into exceptions and ties its handles to the lifetime of C++ objects.
 * SqlDatabase::Query prepares a statement and binds its values, numbered from 1; Next must then
 * return true before the column readers, which count from 0, have a row to read. Every SqlRows has
 * to be gone before its SqlDatabase, since sqlite3_close refuses a connection that still has
 * statements.
 */
#include "server/sql_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace voidlark {
namespace {

constexpr int kBusyMilliseconds = 2000;

// Call it straight after the SQLite call it judges, because sqlite3_errmsg describes the latest
// one on the connection. Row and done count as success, which lets Next pass its status on as it
// is.
void Check(sqlite3* database, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  const std::string message = fmt::format("{}: {}", sqlite3_db_filename(database, "main"), sqlite3_errmsg(database));
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabase(message);
  throw std::runtime_error(message);
}

void Check(sqlite3_stmt* statement, int status) { Check(sqlite3_db_handle(statement), status); }

}  // namespace

SqlRows::SqlRows(sqlite3* database, std::string_view sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  statement_.reset(statement);
}

void SqlRows::Bind(int index, int value) { Check(statement_.get(), sqlite3_bind_int(statement_.get(), index, value)); }

void SqlRows::Bind(int index, float value) {
  Check(statement_.get(), sqlite3_bind_double(statement_.get(), index, value));
}

void SqlRows::Bind(int index, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may end before the first step.
  Check(statement_.get(),
        sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqlRows::Next() {
  const int status = sqlite3_step(statement_.get());
  Check(statement_.get(), status);
  return status == SQLITE_ROW;
}

int SqlRows::Int(int column) const { return sqlite3_column_int(statement_.get(), column); }

float SqlRows::Float(int column) const { return static_cast<float>(sqlite3_column_double(statement_.get(), column)); }

std::string SqlRows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  // Owned before the status is looked at, since a failed open usually leaves a handle to close
  // too.
  database_.reset(database);
  if (status != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)));
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  RunScript("PRAGMA journal_mode = WAL");
  // A file cut short can open and read well until a query reaches the pages it lacks.
  SqlRows check(database, "PRAGMA quick_check");
  if (check.Next() && check.Text(0) != "ok") throw DamagedDatabase(fmt::format("{}: {}", file.string(), check.Text(0)));
}

void SqlDatabase::RunScript(const char* sql) {
  Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void SqlDatabase::Transaction(const std::function<void()>& changes) {
  // Outside the try, as a failed BEGIN leaves nothing to roll back. It also fails inside another
  // transaction, so `changes` must not start one.
  RunScript("BEGIN IMMEDIATE");
  try {
    changes();
    RunScript("COMMIT");
  } catch (...) {
    // Not through RunScript: an exception from the rollback would hide the one that caused it.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace voidlark
