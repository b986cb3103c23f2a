#pragma once

#include <cstdlib>
#include <filesystem>

namespace voidlark {

/// $XDG_DESKTOP_DIR, or "Desktop" in the home folder.
inline std::filesystem::path DesktopFolder() {
  if (const char* desktop = std::getenv("XDG_DESKTOP_DIR")) return desktop;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / "Desktop";
}

}  // namespace voidlark
