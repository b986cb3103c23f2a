#pragma once

#include <string_view>

namespace voidlark::Constants {

namespace Messages {
inline constexpr std::string_view PingPongTrackerTargetFound = "PingPongTrackerTargetFound";
inline constexpr std::string_view PingPongTrackerTargetLost = "PingPongTrackerTargetLost";
}  // namespace Messages

namespace Defaults {
/// How many values the leaderboard's tie-break index can take.
inline constexpr int LeaderboardIndexBounds = 100'000'000;
}  // namespace Defaults

}  // namespace voidlark::Constants
