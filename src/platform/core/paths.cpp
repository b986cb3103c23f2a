/*
 * Finds the game's folders from the running executable, not the working directory:
 * /opt/game/bin/voidlark gives /opt/game/share/voidlark, resolved once and kept.
 */
#include "platform/core/paths.h"

namespace voidlark {
namespace {

const std::filesystem::path& SharedFolder() {
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/voidlark";
  return folder;
}

}  // namespace

std::filesystem::path ContentFolder() { return SharedFolder() / "content"; }
std::filesystem::path AssetFolder() { return SharedFolder() / "assets"; }

}  // namespace voidlark
