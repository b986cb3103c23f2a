/*
 * Keeps a moment as separate integers in the preferences and reads it back as a date, with year 1
 * marking a timer that was cleared.
 */
#include "economy/date_part_timer.h"

#include <fmt/format.h>

#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr int kFirstYear = 2020;
constexpr int kClearedYear = 1;

}  // namespace

// Name "a", part "year" and suffix "_b" give "a_year_b".
std::string DatePartTimer::Key(std::string_view part) const { return fmt::format("{}_{}{}", name, part, suffix); }

bool DatePartTimer::exists() const { return Prefs::HasKey(Key("year")); }

// A missing year reads as the cleared one, so a timer never stored counts as cleared too.
bool DatePartTimer::cleared() const { return Prefs::GetInt(Key("year"), kClearedYear) == kClearedYear; }

std::optional<DateTime> DatePartTimer::Read() const {
  const auto part = [this](std::string_view which) { return Prefs::GetInt(Key(which)); };
  if (part("year") < kFirstYear) return std::nullopt;
  return DateTime::FromParts(part("year"), part("month"), part("day"), part("hour"), part("min"), part("sec"));
}

void DatePartTimer::Store(DateTime moment) const {
  Prefs::SetInt(Key("year"), moment.year());
  Prefs::SetInt(Key("month"), moment.month());
  Prefs::SetInt(Key("day"), moment.day());
  Prefs::SetInt(Key("hour"), moment.hour());
  Prefs::SetInt(Key("min"), moment.minute());
  Prefs::SetInt(Key("sec"), moment.second());
  Prefs::Save();
}

void DatePartTimer::Clear() const {
  // The key remains, so `exists` still holds after this while `Read` finds no date.
  Prefs::SetInt(Key("year"), kClearedYear);
  Prefs::Save();
}

// Prints the minutes and seconds parts alone, so hours do not show.
std::string ShortCountdown(TimeSpan left) { return fmt::format("{:02}:{:02}", left.minutes(), left.seconds()); }

}  // namespace voidlark
