#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace voidlark {
namespace {

constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;

/// Negative while the machine's clock is in use.
std::atomic<int64_t> simulated_ticks = -1;

std::chrono::year_month_day Calendar(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

/// How far the machine's time zone is ahead of UTC at that instant.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

/// Takes text apart from the left, and remembers if a piece was missing.
struct Scanner {
  std::string_view rest;
  bool failed = false;

  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  bool Skip(char symbol) {
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }
  int Number(int digits) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) number = number * 10 + (rest[0] - '0');
    failed |= digits > 0;
    return number;
  }
  int NumberAfter(char separator) {
    failed |= !Skip(separator);
    return Number(2);
  }
  TimeSpan Fraction() {
    failed |= !AtDigit();
    int64_t ticks = 0;
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Number(1);
    return TimeSpan(ticks);
  }
};

}  // namespace

std::string TimeSpan::ToString() const {
  if (ticks_ < 0) return "-" + (-*this).ToString();
  std::string text = days() > 0 ? fmt::format("{}.", days()) : "";
  text += fmt::format("{:02}:{:02}:{:02}", hours(), minutes(), seconds());
  if (const int64_t fraction = ticks_ % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const std::optional<DateTime> made = FromParts(year, month, day, hour, minute, second, kind);
  if (!made)
    throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  *this = *made;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return {};
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok()) return {};
  const auto days = static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay);
  return DateTime(TimeSpan(days, hour, minute, second).ticks(), kind);
}

DateTime DateTime::UtcNow() {
  if (const int64_t ticks = simulated_ticks; ticks >= 0) return DateTime(ticks, Kind::Utc);
  const std::chrono::nanoseconds since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime(kUnixEpochTicks + since_epoch.count() / 100, Kind::Utc);
}

int DateTime::year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day())); }

DateTime DateTime::ToLocal() const {
  return kind_ == Kind::Local ? *this : DateTime(std::max<int64_t>((*this + ZoneOffset(*this)).ticks_, 0), Kind::Local);
}

DateTime DateTime::ToUtc() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset belongs to the instant that is being sought, so a first guess finds it.
  const DateTime guess = *this - ZoneOffset(*this);
  return DateTime(std::max<int64_t>((*this - ZoneOffset(guess)).ticks_, 0), Kind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
  const int64_t ticks = kind_ == Kind::Local ? ToUtc().ticks_ : ticks_;
  return ticks | static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(int64_t packed) {
  const int64_t ticks = packed & ((int64_t{1} << kKindShift) - 1);
  if (packed < 0) return DateTime(ticks, Kind::Utc).ToLocal();
  return DateTime(ticks, static_cast<Kind>(packed >> kKindShift));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner in{text};
  const int year = in.Number(4), month = in.NumberAfter('-'), day = in.NumberAfter('-');
  int hour = 0, minute = 0, second = 0;
  TimeSpan fraction;
  if (in.Skip('T')) {
    hour = in.Number(2);
    minute = in.NumberAfter(':');
    if (in.Skip(':')) second = in.Number(2);
    if (in.Skip('.')) fraction = in.Fraction();
  }

  const bool utc = in.Skip('Z');
  std::optional<TimeSpan> offset;
  if (const bool behind = !utc && in.Skip('-'); behind || (!utc && in.Skip('+'))) {
    const int hours = in.Number(2);
    offset = TimeSpan(hours, in.NumberAfter(':'), 0) * (behind ? -1 : 1);
  }

  const auto parts = FromParts(year, month, day, hour, minute, second, utc ? Kind::Utc : Kind::Unspecified);
  if (in.failed || !in.rest.empty() || !parts) return {};
  return offset ? (*parts + fraction - *offset).ToLocal() : *parts + fraction;
}

std::string DateTime::ToIso() const {
  const std::string text = fmt::format("{}.{:07}", Format("yyyy-MM-ddTHH:mm:ss"), ticks_ % TimeSpan::kTicksPerSecond);
  if (kind_ != Kind::Local) return kind_ == Kind::Utc ? text + "Z" : text;
  const TimeSpan offset = *this - ToUtc();
  return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                     std::abs(offset.minutes()));
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year()},
                                                     {"MM", month()},
                                                     {"dd", day()},
                                                     {"HH", hour()},
                                                     {"mm", minute()},
                                                     {"ss", second()},
                                                     {"fff", time_of_day().milliseconds()}};
  std::string text;
  while (!pattern.empty()) {
    const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
    const bool literal = field == std::end(fields);
    text += literal ? std::string(1, pattern[0]) : fmt::format("{:0{}}", field->second, field->first.size());
    pattern.remove_prefix(literal ? 1 : field->first.size());
  }
  return text;
}

void DeviceClock::Set(DateTime utc) { simulated_ticks = utc.ticks(); }

void DeviceClock::Advance(TimeSpan span) {
  if (simulated_ticks >= 0) simulated_ticks += span.ticks();
}

void DeviceClock::UseMachineClock() { simulated_ticks = -1; }

}  // namespace voidlark
