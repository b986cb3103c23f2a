#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace voidlark {

/// A file's bytes; empty if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Why that file cannot be written, in the player's words, when its disk or its permissions tell: "the disk is full",
/// "the disk is read-only", "the file is read-only" or "its folder is read-only". Nothing if they tell nothing.
std::optional<std::string> WriteObstacle(const std::filesystem::path& path);

enum class Readers { Anyone, OwnerOnly };

/// Writes a file so that it holds either its old bytes or the new ones, whenever the process or the machine dies.
/// Throws `std::system_error` and leaves the old bytes if it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

}  // namespace voidlark
