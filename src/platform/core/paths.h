// Where the installed game's own files are. The player's files are in storage/.
#pragma once

#include <filesystem>

namespace voidlark {

/// The authored YAML: scenes, templates, tables and waves.
std::filesystem::path ContentFolder();

/// What the build rendered: art/, sound/ and music/.
std::filesystem::path AssetFolder();

}  // namespace voidlark
