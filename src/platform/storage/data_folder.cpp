/*
 * Chooses the player's folder, creates it and holds an exclusive lock on a file inside it until
 * destruction.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/storage/files.h"

namespace voidlark {

std::filesystem::path DataFolder::DefaultPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset.
  if (data_home && *data_home) return std::filesystem::path(data_home) / "voidlark";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
  return std::filesystem::path(home) / ".local/share/voidlark";
}

// `temporary_` is declared before `path_`, so it is ready when this initializer fills it, and it
// is destroyed after the lock is closed.
DataFolder::DataFolder(const std::filesystem::path& path) : path_(path.empty() ? temporary_.emplace().path() : path) {
  const std::filesystem::path lock = path_ / "lock";
  const auto unusable = [&](std::error_code error) {
    return WriteError(error, "cannot use the data folder " + path_.string(), lock);
  };
  std::error_code error;
  create_directories(path_, error);
  if (error) throw unusable(error);

  // The kernel lets go of this lock however the process ends, so a crash leaves nothing stale behind.
  lock_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) throw unusable({errno, std::generic_category()});
  // `LOCK_NB` makes a held lock fail at once instead of waiting for the other copy to quit.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(lock_);
    throw std::runtime_error("another copy of Voidlark is already using " + path_.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace voidlark
