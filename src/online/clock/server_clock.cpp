/*
 * Sets a clock shared by the whole game to the server's time and keeps it running between answers.
 * A fetch runs as a routine on `API::Instance`, which must exist by then. `AskServer` turns a
 * failed one into an empty time: the menu's start then takes the device's time, while a refresh
 * leaves the clock alone. The leaderboard index is a random draw kept in the profile.
 */
#include "online/clock/server_clock.h"

#include "economy/daily/daily_reward_manager.h"
#include "foundation/utilities.h"
#include "modes/quick_battle_controller.h"
#include "online/client/api.h"
#include "online/constants.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kFirstOpenKey = "FirstOpenServerTime";
constexpr std::string_view kLeaderboardIndexKey = "LeaderboardIndex";

/// Leaves `time` empty if no readable reply came.
Routine AskServer(std::optional<DateTime>& time) {
  try {
    const auto result = co_await API::Instance->GetServerTime();
    time = result.Time;
  } catch (const std::exception& failure) {
    Log::Error("The server's time did not arrive: {}", failure.what());
  }
}

}  // namespace

DateTime ServerClock::CurrentServerTime() {
  // Rounded to whole milliseconds: 1.5006 s adds 1501 ms.
  return LastUpdatedServerTime + TimeSpan(std::llround(TimeSinceLastUpdate * 1000) * TimeSpan::kTicksPerMillisecond);
}

// Unscaled time, so that slowing or pausing the game does not hold the clock back.
void ServerClock::AdvanceServerClock() { TimeSinceLastUpdate += Time::unscaled_delta(); }

void ServerClock::OnGetServerTime(DateTime time) {
  if (!FirstOpenServerTimeExists()) Utilities::SetPlayerPref(kFirstOpenKey, time);
  LastUpdatedServerTime = time;
  TimeSinceLastUpdate = 0;
}

DateTime ServerClock::FirstOpenServerTime() { return Utilities::GetPlayerPrefDateTime(kFirstOpenKey); }

bool ServerClock::FirstOpenServerTimeExists() { return Prefs::HasKey(kFirstOpenKey); }

void ServerClock::GetServerTimeNow() { BeginFetch(FetchAtMenuStart(this)); }

void ServerClock::UpdateServerTimeNow() { BeginFetch(Refresh(this)); }

void ServerClock::RefreshServerTimeOnFocus(bool focused) {
  if (!focused) return;
  Log::Info("UpdateServerTimeNow()");
  UpdateServerTimeNow();
}

// The client runs the fetch, so that an answer still sets the clock when the menu that asked is gone.
void ServerClock::BeginFetch(Routine fetch) {
  API& client = *API::Instance;
  // Only the latest asker counts, and its reference reads as null once that menu is gone, so a
  // lost menu cannot seem to be waiting forever.
  asker_ = this;
  isUpdatingServerTime = true;
  client.StartTask(std::move(fetch));
}

Routine ServerClock::FetchAtMenuStart(Ref<ServerClock> menu) {
  std::optional<DateTime> answer;
  co_await AskServer(answer);
  const DateTime time = answer.value_or(DateTime::Now());
  if (menu) {
    menu->isUpdatingServerTime = false;
    menu->startServerTime = time;
    menu->OnStartServerTime();
  }
  OnGetServerTime(time);
  // Tested again, as the hook above may have removed the menu.
  if (menu) menu->OnServerClockReady();
}

Routine ServerClock::Refresh(Ref<ServerClock> menu) {
  std::optional<DateTime> time;
  co_await AskServer(time);
  if (menu) menu->isUpdatingServerTime = false;
  if (!time) co_return;
  if (menu) {
    // Dropping the time of day gives the day's start: an answer of Thursday 15:20 makes the
    // challenge end on Friday at 00:00 UTC.
    const DateTime midnight(time->date().ticks(), DateTime::Kind::Utc);
    menu->nextDayChallenge = DailyRewardManager::debug_1MinTest ? midnight.AddMinutes(1) : midnight.AddDays(1);
  }
  const DayOfWeek day = time->day_of_week();
  // Sunday is 7 here, whatever its number in the enum; the other days keep theirs.
  quickBattleController::actualDay = day == DayOfWeek::Sunday ? 7 : static_cast<int>(day);
  OnGetServerTime(*time);
}

int ServerClock::LeaderboardIndex() { return Prefs::GetInt(kLeaderboardIndexKey, -1); }

void ServerClock::SetLeaderboardIndex(int index) { Prefs::SetInt(kLeaderboardIndexKey, index); }

float ServerClock::LeaderboardIndex01() {
  // Without the casts the integer division would give 0 for every index below the bound. Before
  // the draw the result is negative.
  return static_cast<float>(LeaderboardIndex()) / static_cast<float>(Constants::Defaults::LeaderboardIndexBounds);
}

void ServerClock::ValidateLeaderboardIndex() {
  // An existing index is kept, since a new draw would reorder players with equal stars.
  if (!Prefs::HasKey(kLeaderboardIndexKey)) {
    SetLeaderboardIndex(Random::Range(0, Constants::Defaults::LeaderboardIndexBounds));
  }
  Log::Info("LeaderboardIndex: {}", LeaderboardIndex());
}

}  // namespace voidlark
