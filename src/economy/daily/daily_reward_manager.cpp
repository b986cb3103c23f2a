/*
 * Keeps the calendar's two stored facts, the count of rewards collected and the moment the next
 * falls due. At the start it waits until the menu and the server's clock are there, sets the first
 * date if none is stored, and opens the panel if a reward is due. The calendar's days and labels
 * then read it through its static methods.
 */
#include "economy/daily/daily_reward_manager.h"

#include "economy/daily/daily_reward_gui.h"
#include "foundation/utilities.h"
#include "menus/setup.h"

namespace voidlark {
namespace {

constexpr std::string_view kCollectedKey = "DailyRewardsCollected";
constexpr std::string_view kNextCollectKey = "DailyRewardNextCollect";
constexpr int kMostRewards = 100000;

TimeSpan WholeSecondsOfDay(DateTime moment) { return {moment.hour(), moment.minute(), moment.second()}; }

}  // namespace

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
  type.Field("gui", &DailyRewardManager::gui).Required();
}

void DailyRewardManager::Awake() {
  Instance = this;
  gui->Initialize();
  StartTask(Initialize());
}

Routine DailyRewardManager::Initialize() {
  // Waits one frame even if all is ready, then looks again in each frame.
  do co_await NextFrame();
  while (!IsInitialized());
  OnInitialized();
}

void DailyRewardManager::OnInitialized() {
  // A new player's first reward comes one day after the first opening, not at once.
  if (!NextCollectTimeExists()) SetCollectDate(ServerClock::FirstOpenServerTime() + OneDay());
  if (RewardDue()) gui->Open();
}

bool DailyRewardManager::IsInitialized() {
  return Instance && setup::instance && ServerClock::FirstOpenServerTimeExists() &&
         ServerClock::ServerTimeSynchronized();
}

// A damaged count is held to some centuries of days, which every date built from it can still hold.
int DailyRewardManager::RewardsCollected() { return std::clamp(Prefs::GetInt(kCollectedKey), 0, kMostRewards); }

DateTime DailyRewardManager::NextCollectTime() { return Utilities::GetPlayerPrefDateTime(kNextCollectKey); }

bool DailyRewardManager::NextCollectTimeExists() { return Prefs::HasKey(kNextCollectKey); }

void DailyRewardManager::SetCollectDate(DateTime date) { Utilities::SetPlayerPref(kNextCollectKey, date); }

TimeSpan DailyRewardManager::NextCollectTimeLeft() {
  // Held at zero because RewardDue tests for exactly that.
  return std::max(NextCollectTime() - ServerClock::CurrentServerTime(), TimeSpan());
}

TimeSpan DailyRewardManager::RewardTimeOfDay() { return WholeSecondsOfDay(ServerClock::FirstOpenServerTime()); }

void DailyRewardManager::OnRewardCollected() {
  const DateTime now = ServerClock::CurrentServerTime();
  DateTime next = now.date() + RewardTimeOfDay();
  // With a first opening at 09:30, collecting at 08:00 sets today 09:30 and collecting at 10:00
  // sets tomorrow 09:30. Counting from now, not from the old date, is what lets missed days lapse.
  if (WholeSecondsOfDay(now) >= RewardTimeOfDay()) next = (debug_1MinTest ? now : next) + OneDay();
  SetCollectDate(next);
  // Stores the clamped count first, so that the addition starts from a valid one: a damaged -5
  // becomes 0 and then 1.
  Balances::Set(kCollectedKey, RewardsCollected());
  Balances::Add(kCollectedKey, 1);
}

}  // namespace voidlark
