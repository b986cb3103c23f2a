/*
 * Draws by chance or weight, and turns times into text for storage and display. The setters write
 * a value and save at once; the date and span getters parse the stored text and use the fallback
 * when it does not parse.
 */
#include "foundation/utilities.h"

#include <fmt/format.h>

#include <charconv>
#include <numeric>

#include "platform/render/camera.h"
#include "platform/storage/prefs.h"

namespace voidlark::Utilities {
namespace {

/// The last tick of the year 9999.
constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;

void StoreText(std::string_view key, std::string_view text) {
  Prefs::SetString(key, text);
  Prefs::Save();
}

}  // namespace

// The outer tests settle 0 and 1 without a draw, so a draw of exactly 0 can not pass a chance of
// 0.
bool Chance(float chance) { return chance > 0 && (chance >= 1 || voidlark::Random::Value() <= chance); }

// A chance of 250 passes for the draws 0 to 250. From 1000 up it passes without a draw, and below
// 1 it fails without one.
bool Chance(int chance) { return chance >= 1 && (chance >= 1000 || voidlark::Random::Range(0, 1001) <= chance); }

int Random(std::span<const float> weights) {
  const float draw = voidlark::Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    // Weights 1 and 3 give a draw from 0 to 4: 0.5 picks index 0, and 2.5 passes the first sum and
    // picks index 1. The sums are built in the same order as the total, so a draw at the very top
    // still finds an index.
    sum += weights[i];
    if (draw <= sum) return i;
  }
  return -1;
}

Rect GetCameraOrthographicBounds(const Camera& camera) { return camera.view(); }

std::string TimeToString(TimeSpan span) { return fmt::to_string(span.ticks()); }

std::string TimeToString(DateTime date) { return fmt::to_string(date.ticks()); }

std::optional<TimeSpan> StringToTimeSpan(std::string_view ticks) {
  int64_t count = 0;
  const char* end = ticks.data() + ticks.size();
  const auto [stop, error] = std::from_chars(ticks.data(), end, count);
  // The whole text must be a number: "12x" stops early, while an empty text or one too big for 64
  // bits sets the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return TimeSpan(count);
}

std::optional<DateTime> StringToDateTime(std::string_view ticks) {
  const std::optional<TimeSpan> span = StringToTimeSpan(ticks);
  // A negative count is a valid span but not a date, so the range is checked only here.
  if (!span || span->ticks() < 0 || span->ticks() > kMaxDateTicks) return std::nullopt;
  return DateTime(span->ticks());
}

void SetPlayerPref(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

void SetPlayerPref(std::string_view key, TimeSpan span) { StoreText(key, TimeToString(span)); }

void SetPlayerPref(std::string_view key, DateTime date) { StoreText(key, TimeToString(date)); }

TimeSpan GetPlayerPrefTimeSpan(std::string_view key, TimeSpan fallback) {
  return StringToTimeSpan(Prefs::GetString(key)).value_or(fallback);
}

TimeSpan GetPlayerPrefTimeSpan(std::string_view key, std::string_view fallback) {
  return GetPlayerPrefTimeSpan(key, StringToTimeSpan(fallback).value_or(TimeSpan()));
}

DateTime GetPlayerPrefDateTime(std::string_view key, DateTime fallback) {
  return StringToDateTime(Prefs::GetString(key)).value_or(fallback);
}

DateTime GetPlayerPrefDateTime(std::string_view key, std::string_view fallback) {
  // Two steps back: a bad stored text gives the fallback, and a bad fallback gives the zero date.
  return GetPlayerPrefDateTime(key, StringToDateTime(fallback).value_or(DateTime()));
}

// The fallback passes through GetInt as 0 or 1. A stored 2 reads as false even when the fallback
// is true.
bool GetPlayerPrefBool(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback) == 1; }

std::string FormatTime(TimeSpan span) {
  // 2 days and 5 hours show as 53 hours. 5 days would be 120 and show as 99, while the minutes and
  // seconds keep their real values.
  return fmt::format("{:02}:{:02}:{:02}", std::min(span.days() * 24 + span.hours(), 99), span.minutes(),
                     span.seconds());
}

std::string FormatTime(DateTime date) { return FormatTime(date.time_of_day()); }

}  // namespace voidlark::Utilities
