#pragma once

#include <fmt/format.h>

#include <string_view>

namespace voidlark {

/// The console log. Safe on any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error, Fault };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }
  /// Something that the player or a developer must hear of; written even while the log is switched off.
  template <class... Args>
  static void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, format, fmt::make_format_args(args...));
  }

  /// The game's switch. VOIDLARK_LOG=all in the environment keeps the log on, VOIDLARK_LOG=faults keeps it off.
  static void SetEnabled(bool enabled);
  static bool enabled();

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace voidlark
