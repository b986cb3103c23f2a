#pragma once

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <string>

namespace voidlark {

/// The server client's own log, which also goes to the console and is kept in a file between runs. While it is
/// switched off it does nothing at all. Lines may come from any thread.
class APILogger {
 public:
  static constexpr std::size_t maxLines = 1000;
  static inline std::atomic<bool> Enabled = false;

  static std::filesystem::path FilePath();
  static bool FileExists();
  /// The time stamp that begins a line, such as "[2024:3:7-9:5:2]".
  static std::string StarDate();

  static void Log(const std::string& log);
  static void LogError(const std::string& log);
  static void LogException(const std::exception& ex) { LogError(ex.what()); }

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  /// The file is read when the game gains focus and written when it loses it.
  static void Load();
  static void Save();
};

}  // namespace voidlark
