#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace voidlark {
namespace {

/// Less room than this counts as none: a database needs a few pages for its log, and a file system keeps some back.
constexpr unsigned long long kLeastRoom = 1 << 20;

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes, Readers readers) {
  unlink(path.c_str());  // A draft left over would keep its permissions.
  const mode_t permissions = readers == Readers::OwnerOnly ? 0600 : 0666;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
  if (!file) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::optional<std::string> WriteObstacle(const std::filesystem::path& path) {
  // The nearest folder that exists, as a data folder that could not be made has none.
  std::error_code error;
  std::filesystem::path folder = absolute(path, error).parent_path();
  while (!folder.empty() && !exists(folder, error) && folder != folder.root_path()) folder = folder.parent_path();
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return "the disk is read-only";
    if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kLeastRoom) return "the disk is full";
  }
  // Only a refusal of permission is theirs to name: a path through a file, say, is not a read-only one.
  if (access(path.c_str(), W_OK) != 0 && errno == EACCES) return "the file is read-only";
  if (access(folder.c_str(), W_OK) != 0 && errno == EACCES) return "its folder is read-only";
  return {};
}

WriteError::WriteError(std::error_code code, const std::string& failure, const std::filesystem::path& path)
    : std::system_error(code), text_(failure + ": " + WriteObstacle(path).value_or(code.message())) {}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Readers readers) {
  const std::string draft = path.string() + ".new";
  if (!WriteThrough(draft, bytes, readers) || std::rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(draft.c_str());
    throw WriteError({error, std::generic_category()}, "cannot write " + path.string(), path);
  }
  // The new name only lasts once its folder is on the disk too.
  if (const int folder = open(absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

}  // namespace voidlark
