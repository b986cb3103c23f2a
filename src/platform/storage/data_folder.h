#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/singleton.h"
#include "platform/core/temporary_folder.h"

namespace voidlark {

/// The folder of the player's files, held against a second copy of the game for as long as this lives.
class DataFolder : public Singleton<DataFolder> {
 public:
  /// $XDG_DATA_HOME/voidlark
  static std::filesystem::path DefaultPath();

  /// Creates the folder if need be. Throws, with a line fit for the player, if it cannot or another copy holds it.
  /// An empty path gives a temporary folder that goes with this object.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();

  static const std::filesystem::path& Path() { return Get().path_; }
  static std::filesystem::path File(std::string_view name) { return Path() / name; }

 private:
  std::optional<TemporaryFolder> temporary_;
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace voidlark
