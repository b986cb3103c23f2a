#pragma once

#include <filesystem>
#include <string_view>

#include "platform/content/type.h"

namespace voidlark {

/// content/settings.yaml, with the player's own settings.yaml laid over it.
class SettingsFile {
 public:
  /// Throws a `ContentError` for a file that cannot be parsed or names an unknown section.
  explicit SettingsFile(const std::filesystem::path& players_file);

  /// Reads one section into a described record.
  template <class Section>
  Section Read(std::string_view name) const {
    return Reader().Read<Section>(Merged(name));
  }
  /// The section as a map, in which each of the player's values replaces the game's.
  Value Merged(std::string_view name) const;

 private:
  Value defaults_, overrides_;
};

}  // namespace voidlark
