#include "economy/reward_timers.h"

#include "economy/date_part_timer.h"
#include "economy/shop/shop.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/services/analytics.h"
#include "foundation/utilities.h"
#include "online/clock/server_clock.h"
#include "platform/scene/if_present.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

constexpr DatePartTimer kSpinTimer{"spinWheel"};
constexpr DatePartTimer kVideoTimer{"video"};
constexpr std::string_view kFreeSpinUsedKey = "FreeSpeenButton";
constexpr double kWaitMinutes = 30;
constexpr double kDeveloperSpinMinutes = 0.05;

/// Empty unless the timer runs. No wait is as long as an hour, so only minutes and seconds count.
std::optional<TimeSpan> TimeLeft(const DatePartTimer& timer) {
  const std::optional<DateTime> timerEnd = timer.Read();
  if (!timerEnd) return std::nullopt;
  const TimeSpan left = *timerEnd - ServerClock::CurrentServerTime();
  return left.minutes() > 0 || left.seconds() > 0 ? std::optional(left) : std::nullopt;
}

}  // namespace

void RewardTimers::startSpinnerTimer() {
  const double minutes = CheatsOn() ? kDeveloperSpinMinutes : kWaitMinutes;
  Log::Info("Start Spinner Timer:{}", minutes);
  kSpinTimer.Store(ServerClock::CurrentServerTime().AddMinutes(minutes));
  ADSpin = isPressed = true;
  CountDownSpin();
}

void RewardTimers::EndSpinWait() { kSpinTimer.Store(ServerClock::CurrentServerTime()); }

void RewardTimers::hideSpinButton() {
  isPressed = true;
  checkSpinButton();
}

void RewardTimers::pressedButton() {
  Log::Info("Pressed Button! Free-hez nem kell reklám");
  hideSpinButton();
}

void RewardTimers::setADSpin(bool by_video) {
  ADSpin = by_video;
  Analytics::Log(by_video ? "lucky_wheel_video" : "lucky_wheel_freespin");
  // Both spin buttons say which spin it is as the wheel starts.
  Analytics::Log("Lucky_wheel_spinned");
  if (by_video) Analytics::Log("Lucky_wheel_video");
}

void RewardTimers::setFreeSpeen(int used) { Balances::Set(kFreeSpinUsedKey, used); }

// The free spin, then the video's, then the wait. No wait begins until the video's spin is taken or no video can be
// shown, so until then a free spin that was used stays used, in this menu and after a relaunch.
void RewardTimers::checkSpinButton() {
  const bool free = !isTimer && !isPressed && !isfreeButtonHide;
  SetActiveIfPresent(spinnerButon, free);
  SetActiveIfPresent(spinADButton, !isTimer && !free);
  SetActiveIfPresent(timerPrint, isTimer);
  SetActiveIfPresent(freePrint, !isTimer);
}

void RewardTimers::startADVideo() {
  kVideoTimer.Store(ServerClock::CurrentServerTime().AddSeconds(globaTimer));
  CountDownVideo();
}

void RewardTimers::startLootBoxTimer(BoxColor color) {
  DatePartTimer{StockKey(color)}.Store(ServerClock::CurrentServerTime().AddMinutes(kWaitMinutes));
  Balances::Set(TimerValueKey(color), static_cast<int>(color));
}

Routine RewardTimers::Update_() {
  co_await NextFrame();
  if (!ServerClock::ServerTimeSynchronized()) co_return;
  CountDownLootBoxes();
  co_await NextFrame();
  CountDownSpin();
  CountDownVideo();
  co_await NextFrame();
}

void RewardTimers::CountDownLootBoxes() {
  if (!shop::instance) return;
  for (const BoxColor color : kBoxColors) {
    const DatePartTimer timer{StockKey(color)};
    const std::optional<TimeSpan> left = TimeLeft(timer);
    if (!left && !timer.cleared()) {
      timer.Clear();
      Balances::Set(TimerValueKey(color), 0);
    }
    shop::instance->ShowCountdown(color, left);
  }
}

void RewardTimers::CountDownSpin() {
  const std::optional<TimeSpan> left = TimeLeft(kSpinTimer);
  isTimer = left.has_value();
  if (left) {
    PrintTo(timerPrint, "{}", Utilities::FormatTime(*left));
  } else if (!kSpinTimer.cleared()) {
    // Clearing the deadline makes it good for one free spin, whichever menu sees it pass.
    kSpinTimer.Clear();
    setFreeSpeen(0);
    isPressed = ADSpin = false;
    Log::Info("Timer off");
  }
  isfreeButtonHide = Prefs::GetInt(kFreeSpinUsedKey) == 1;
  checkSpinButton();
}

void RewardTimers::CountDownVideo() {
  const std::optional<TimeSpan> left = TimeLeft(kVideoTimer);
  if (left) PrintTo(videoTimerPrint, "{}", ShortCountdown(*left));
  SetActiveIfPresent(videoTimerPrint, left.has_value());
  SetActiveIfPresent(shopVideoButton, !left && !isVideoTimer);
}

}  // namespace voidlark
