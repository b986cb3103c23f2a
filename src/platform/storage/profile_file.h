#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/storage/profile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace voidlark {

/// The file is not a sound profile, as opposed to being out of reach.
class DamagedProfile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The profile on disk: one SQLite table. Every failure is an exception.
class ProfileFile {
 public:
  /// Writes a whole new file, atomically.
  static void Create(const std::filesystem::path& path, const Profile& values);
  /// Renames a file together with its write-ahead log.
  static void Move(const std::filesystem::path& from, const std::filesystem::path& to);

  /// Opens an existing file and checks it, leaving a damaged one as it was.
  explicit ProfileFile(const std::filesystem::path& path);

  Profile ReadAll();
  /// Stores those keys, or deletes the ones that `values` lacks, in one transaction.
  void Write(const Profile& values, const std::set<std::string, std::less<>>& keys);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  ProfileFile(const char* name, int flags);
  int Check(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace voidlark
