// Chance, stored dates and countdown texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace voidlark {

class Camera;

namespace Utilities {

/// 0..1
bool Chance(float chance);
/// Per mille. The draw is 0 to 1000 and passes at or below `chance`, so 1 wins twice in 1001.
bool Chance(int chance);

/// An index drawn by weight; -1 for an empty list.
int Random(std::span<const float> weights);

/// An item drawn by weight; `T{}` for an empty list.
template <class T>
T Random(const std::vector<std::pair<T, float>>& pairs) {
  std::vector<float> weights;
  for (const auto& pair : pairs) weights.push_back(pair.second);
  const int index = Random(weights);
  return index < 0 ? T{} : pairs[index].first;
}

/// Any item; `T{}` for an empty list.
template <class T>
requires(!std::is_same_v<T, float>) T Random(const std::vector<T>& items) {
  return items.empty() ? T{} : items[voidlark::Random::Index(items)];
}

/// What the camera sees, in the world.
Rect GetCameraOrthographicBounds(const Camera& camera);

/// Times are stored as their tick count in decimal. Reading gives nothing for any other text.
std::string TimeToString(TimeSpan span);
std::string TimeToString(DateTime date);
std::optional<TimeSpan> StringToTimeSpan(std::string_view ticks);
std::optional<DateTime> StringToDateTime(std::string_view ticks);

/// These store and save.
void SetPlayerPref(std::string_view key, int value);
void SetPlayerPref(std::string_view key, TimeSpan span);
void SetPlayerPref(std::string_view key, DateTime date);

/// A missing or malformed value gives the fallback, which may be a tick string.
TimeSpan GetPlayerPrefTimeSpan(std::string_view key, TimeSpan fallback = {});
TimeSpan GetPlayerPrefTimeSpan(std::string_view key, std::string_view fallback);
DateTime GetPlayerPrefDateTime(std::string_view key, DateTime fallback = {});
DateTime GetPlayerPrefDateTime(std::string_view key, std::string_view fallback);
/// Only 1 is true.
bool GetPlayerPrefBool(std::string_view key, bool fallback = false);

/// "hh:mm:ss". A span's days count as hours, up to 99.
std::string FormatTime(TimeSpan span);
std::string FormatTime(DateTime date);

}  // namespace Utilities
}  // namespace voidlark
