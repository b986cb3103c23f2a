/*
 * Keeps the number of days played, the first launch and the last counted day in stored prefs and
 * reads them back from there. Initialize fills in what is missing, the first date before the last
 * because the last falls back on it, and then has BeginDay store and report a new day.
 */
#include "foundation/services/session_time_info.h"

#include "foundation/services/analytics.h"
#include "foundation/utilities.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kFirstLaunchKey = "SessionFirstLaunchTicks";
constexpr std::string_view kLastLaunchKey = "SessionLastLaunchTicks";
constexpr std::string_view kDaysPlayedKey = "SessionDaysPlayed";

void BeginDay(int count) {
  Log::Info("New day: {}", count);
  Prefs::SetInt(kDaysPlayedKey, count);
  Utilities::SetPlayerPref(kLastLaunchKey, SessionTimeInfo::Today());
  Analytics::Log("Day", "Day", fmt::to_string(count));
}

}  // namespace

int SessionTimeInfo::DaysPlayed() { return Prefs::GetInt(kDaysPlayedKey, NotLaunchedDays); }

DateTime SessionTimeInfo::FirstLaunchDate() { return Utilities::GetPlayerPrefDateTime(kFirstLaunchKey); }

DateTime SessionTimeInfo::LastLaunchDate() { return Utilities::GetPlayerPrefDateTime(kLastLaunchKey); }

void SessionTimeInfo::Initialize() {
  Log::Info("Initialize()");
  if (FirstLaunchDate() == DateTime()) Utilities::SetPlayerPref(kFirstLaunchKey, Today());
  if (LastLaunchDate() == DateTime()) Utilities::SetPlayerPref(kLastLaunchKey, FirstLaunchDate());
  if (DaysPlayed() == NotLaunchedDays) {
    BeginDay(1);
  } else if (IsNewDay(LastLaunchDate(), Today())) {
    BeginDay(DaysPlayed() + 1);
  }
}

}  // namespace voidlark
