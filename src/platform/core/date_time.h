// Dates and spans as 64-bit counts of 100 ns, which is also how the profile stores them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace voidlark {

/// A length of time. Its components carry its sign: minus 90 minutes is -1 hours and -30 minutes.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromDays(double days) { return Rounded(days * kTicksPerDay); }
  static constexpr TimeSpan FromHours(double hours) { return Rounded(hours * kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Rounded(minutes * kTicksPerMinute); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Rounded(seconds * kTicksPerSecond); }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double total_days() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double total_hours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double total_minutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double total_seconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator*(int64_t factor) const { return TimeSpan(ticks_ * factor); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): not a pointer

 private:
  static constexpr TimeSpan Rounded(double ticks) {
    return TimeSpan(static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
  }

  int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, counted from 1 January of year 1. The kind travels along, but comparing and
/// subtracting look at the ticks alone.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  /// The zero date.
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified) : ticks_(ticks), kind_(kind) {}
  /// Throws `std::out_of_range` for a date that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);
  /// For parts that come from outside: empty for a date that does not exist.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           Kind kind = Kind::Unspecified);

  /// The device's clock. Safe on any thread.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime Today() { return Now().date(); }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return time_of_day().hours(); }
  int minute() const { return time_of_day().minutes(); }
  int second() const { return time_of_day().seconds(); }
  DayOfWeek day_of_week() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
  TimeSpan time_of_day() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  /// The midnight that began this day.
  DateTime date() const { return *this - time_of_day(); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  /// An unspecified kind is taken to be the other one.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  int64_t ToUnixSeconds() const;

  /// Ticks and kind in one number. A local time is packed as its UTC instant.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);

  /// ISO 8601, such as "2027-03-07T09:05:02.123Z". "Z" gives UTC, an offset local time, neither an unspecified kind.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// The same form, to the tick.
  std::string ToIso() const;
  /// Fills in yyyy, MM, dd, HH, mm, ss and fff; everything else stands for itself.
  std::string Format(std::string_view pattern) const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks(), kind_); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

/// What `DateTime::UtcNow` reads: the machine's clock, until a test sets it. From then on it moves only with the
/// engine's frames and with `Advance`.
class DeviceClock {
 public:
  static void Set(DateTime utc);
  /// Does nothing while the machine's clock is in use.
  static void Advance(TimeSpan span);
  static void UseMachineClock();
};

}  // namespace voidlark
