// The daily reward's dates, and the watcher that brings the player home when one falls due.
#include "economy/daily/daily_reward_gui.h"
#include "economy/daily/daily_reward_manager.h"
#include "economy/date_part_timer.h"
#include "foundation/loading_screen.h"
#include "foundation/menu_message.h"
#include "menus/setup.h"
#include "modes/results/play_scenes.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr DatePartTimer kCalendarStart{"DailyReward"};
constexpr DatePartTimer kCalendarNext{"DailyReward", "_next"};
constexpr std::string_view kActualButtonKey = "DailyReward_ActualButton";
constexpr float kWatchSeconds = 2;
constexpr int kHeaderOrder = 20, kHeaderOrderBehindCalendar = -10;

void StoreCalendarStart(DateTime start) {
  kCalendarStart.Store(start);
  Balances::Set(kActualButtonKey, 0);
}

}  // namespace

void setup::DailyRewardOnGetServerTime() {
  const std::optional<DateTime> start = kCalendarStart.Read();
  if (!start) return saveFirsStart_DailyReward();
  dailyTimer = *start;
  if (!kCalendarNext.Read()) kCalendarNext.Store(dailyTimer + DailyRewardManager::OneDay());
  nextTime = kCalendarNext.Read().value_or(dailyTimer);
  serverTimeInit = true;
}

// Nothing that `Start` did depends on these dates, so they are read back without starting the menu a second time.
void setup::saveFirsStart_DailyReward() {
  StoreCalendarStart(startServerTime);
  next_DailyReward();
  if (kCalendarStart.Read()) DailyRewardOnGetServerTime();
}

void setup::next_DailyReward() { kCalendarNext.Store(startServerTime + DailyRewardManager::OneDay()); }

// The offers count their day from the start, so it moves to where this collection falls on the day that it should.
void setup::saveDailyDate() {
  const DateTime start = DailyRewardManager::debug_1MinTest
                             ? gameTime.AddMinutes(1)
                             : gameTime.AddDays(-(DailyRewardManager::RewardsCollected() + 1.0));
  StoreCalendarStart(start);
  Log::Info("Saved indexed Date: {}", start.ToIso());
  DailyRewardOnGetServerTime();
}

void setup::WaitToCollectRoutine() {
  Invoke(&setup::WaitToCollectRoutine, kWatchSeconds);
  if (nextTime == DateTime() || !DailyRewardManager::RewardDue()) return;
  newDay = true;
  // A fight is never broken off: not while it loads, nor on its result screens, by which the ship may be gone.
  if (Player::instance || FindOfType<PlayScenes>() || FindOfType<LoadingScreen>()) return;

  if (!GameStateIs(GameState::HomeScene) || !PreGameStateIs(GameState::HomeScene)) {
    BroadcastMessage("showLoadingScreen");
    MenuMessage::Reset();
    Invoke(&setup::loadNewMenu, 0.2f);
  } else if (DailyRewardGUI::Instance && !IsOn(daiyRewardWin)) {
    Log::Info("DailyRewardGUI.Instance.Open");
    DailyRewardGUI::Instance->Open();
  }
}

void setup::OnOpenDailyRewardPanel() {
  setTopHeaderSortingOrder(kHeaderOrderBehindCalendar);
  disableMainTextureRender();
}

void setup::exitDailyReward() {
  soundClick();
  Hide(daiyRewardWin);
  setTopHeaderSortingOrder(kHeaderOrder);
  showHeader();
  if (GameStateIs(GameState::HomeScene)) enableAllMainTextureRender();
  enableMainMenuUI();
}

}  // namespace voidlark
