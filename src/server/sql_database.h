#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace voidlark {

/// A statement with its values bound, read row by row.
class SqlRows {
 public:
  /// Moves to the next row; false after the last.
  bool Next();

  int Int(int column) const;
  float Float(int column) const;
  std::string Text(int column) const;

 private:
  friend class SqlDatabase;

  SqlRows(sqlite3* database, std::string_view sql);
  void Bind(int index, int value);
  void Bind(int index, float value);
  void Bind(int index, std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// The file is not a sound database, as after a crash of the disk or a copy cut short.
class DamagedDatabase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An SQLite file, for one thread at a time. Values only ever reach a statement as bound parameters, and every
/// failure throws std::runtime_error.
class SqlDatabase {
 public:
  /// Opens or creates the file. Throws `DamagedDatabase` if it is damaged.
  explicit SqlDatabase(const std::filesystem::path& file);

  /// Runs statements that take no values.
  void RunScript(const char* sql);

  template <class... Values>
  SqlRows Query(std::string_view sql, const Values&... values) {
    SqlRows rows(database_.get(), sql);
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  template <class... Values>
  void Run(std::string_view sql, const Values&... values) {
    Query(sql, values...).Next();
  }

  /// Stores all that `changes` does, or nothing if it throws.
  void Transaction(const std::function<void()>& changes);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace voidlark
