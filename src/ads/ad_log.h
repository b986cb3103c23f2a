/*
 * Filters log lines by the ad manager's level: each helper checks the mode at the moment of the
 * call and either hands the line to Log or drops it. A dropped line is not formatted, but the
 * caller has already evaluated its arguments.
 */
#pragma once

#include "platform/core/log.h"

namespace voidlark {

// Basic lets the short lines through, Detailed the longer ones and their errors too.
enum class LoggingMode { Disabled, Basic, Detailed };

/// The log, for lines that depend on the ad manager's `logging`.
class AdLog {
 public:
  static bool detailed() { return mode() == LoggingMode::Detailed; }

  template <class... Args>
  static void Basic(fmt::format_string<Args...> format, Args&&... args) {
    if (mode() != LoggingMode::Disabled) Log::Info(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Detail(fmt::format_string<Args...> format, Args&&... args) {
    if (detailed()) Log::Info(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void DetailError(fmt::format_string<Args...> format, Args&&... args) {
    if (detailed()) Log::Error(format, std::forward<Args>(args)...);
  }
  /// One line in two lengths.
  static void Either(std::string_view basic, std::string_view detail) { Basic("{}", detailed() ? detail : basic); }

 private:
  static LoggingMode mode();
};

}  // namespace voidlark
