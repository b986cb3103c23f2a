#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace voidlark {

/// A file's bytes; empty if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Why that file cannot be written, in the player's words, when its disk or its permissions tell: "the disk is full",
/// "the disk is read-only", "the file is read-only" or "its folder is read-only". Nothing if they tell nothing.
std::optional<std::string> WriteObstacle(const std::filesystem::path& path);

/// A file or folder that cannot be written. Its text names the obstacle in the player's words where `WriteObstacle`
/// finds one, and gives the system's own words otherwise.
class WriteError : public std::system_error {
 public:
  WriteError(std::error_code code, const std::string& failure, const std::filesystem::path& path);
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

enum class Readers { Anyone, OwnerOnly };

/// Writes a file so that it holds either its old bytes or the new ones, whenever the process or the machine dies.
/// Throws a `WriteError` and leaves the old bytes if it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

}  // namespace voidlark
