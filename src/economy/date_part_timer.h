#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace voidlark {

/// A moment on the server's clock, stored as six integer keys: its name with "_year", "_month", "_day", "_hour", "_min"
/// and "_sec", each followed by the suffix.
struct DatePartTimer {
  std::string_view name;
  std::string_view suffix = {};

  bool exists() const;
  /// Empty if no timer is set: the year is missing or before 2020, or the parts make no date.
  std::optional<DateTime> Read() const;
  void Store(DateTime moment) const;
  /// Writes the year 1, and leaves the other parts.
  void Clear() const;
  bool cleared() const;

 private:
  std::string Key(std::string_view part) const;
};

/// "mm:ss"
std::string ShortCountdown(TimeSpan left);

}  // namespace voidlark
