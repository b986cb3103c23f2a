/*
 * Works out from the server's date which giant, if any, can be fought today, and counts down to
 * the end of its day. A day is turned into a week of a repeating cycle and a weekday, and the
 * event that matches both supplies the giant, its wave and its text. Once the clock is
 * synchronized, each frame first looks for a change of day and then updates the countdown, which
 * also tells an open giant menu when the time is up.
 */
#include "modes/bosses/giant_boss_manager.h"

#include "enemies/formation/chicken_control.h"
#include "foundation/balances.h"
#include "foundation/utilities.h"
#include "modes/boss_selector.h"
#include "online/clock/server_clock.h"
#include "platform/core/enum_names.h"
#include "platform/scene/if_present.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

// The shared instance can also be the ordinary boss menu or a hidden one, and neither counts as
// open.
Ref<bossSelector> OpenGiantMenu() {
  const Ref<bossSelector> menu = bossSelector::instance;
  return menu && menu->isGianBoss && menu->active_and_enabled() ? menu : nullptr;
}

}  // namespace

void gBossevent::Describe(Type<gBossevent>& type) {
  type.Field("header", &gBossevent::header);
  type.Field("description", &gBossevent::description);
  type.Field("week", &gBossevent::week);
  type.Field("activeDay", &gBossevent::activeDay);
  type.Field("showBoss", &gBossevent::showBoss);
  type.Field("bossWave", &gBossevent::bossWave);
}

void giantBossManager::Describe(Type<giantBossManager>& type) {
  type.Field("debugMode", &giantBossManager::debugMode);
  type.Field("offsetDay", &giantBossManager::offsetDay);
  type.Field("giantBossEvents", &giantBossManager::giantBossEvents).Required();
  type.Field("weeksValue", &giantBossManager::weeksValue).Required();
  type.Field("giantModeIcons", &giantBossManager::giantModeIcons);
  type.Field("giantBossUIDescription", &giantBossManager::giantBossUIDescription);
  type.Field("timer", &giantBossManager::timer);
}

// `day_` and `timerEnd` are kept in this shifted time, so they must be compared with this and not
// with the plain server time.
DateTime giantBossManager::Now() const { return ServerClock::CurrentServerTime().AddDays(offsetDay); }

void giantBossManager::OnEnable() {
  instance = this;
  if (ServerClock::ServerTimeSynchronized()) initweekData();
}

void giantBossManager::LateUpdate() {
  if (!ServerClock::ServerTimeSynchronized()) return;
  // An open menu keeps its giant past midnight, and shows that the event is over.
  if (Now().date() != day_ && !OpenGiantMenu()) initweekData();
  checkTimer();
}

// Whole weeks since the calendar began are wrapped by the length of the cycle: 14 days on, with
// three weeks listed, 14 / 7 % 3 picks index 2.
void giantBossManager::initweekData() {
  // An end at the start of today stands for no event, until a match below moves it on by a day.
  timerEnd = day_ = Now().date();
  // The calendar's first day was a Monday.
  actualWeek = static_cast<int>((day_ - DateTime()).days() / 7 % std::ssize(weeksValue));
  actualDay = day_.day_of_week();

  for (int i = 0; i < std::ssize(giantBossEvents); ++i) {
    const gBossevent& event = giantBossEvents[i];
    if (event.week != weeksValue[actualWeek] || event.activeDay != actualDay) continue;
    const std::string tag = fmt::format("{}_{}", event.week, EnumName(event.activeDay));
    // The stored tag lets a second look on the same day keep the damage already dealt. Events that
    // match together share one tag, and the last of them is taken.
    if (Prefs::GetString(keys::kGiantBossPreEvent) != tag) {
      Prefs::SetString(keys::kGiantBossPreEvent, tag);
      Balances::Set(keys::kGiantBossDamage, 0);
    }
    setGiantBoss(i);
    timerEnd = day_.AddDays(1);
  }
  SetAllActive(giantModeIcons, debugMode || timerEnd > day_);
}

void giantBossManager::setGiantBoss(int event) {
  const gBossevent& chosen = giantBossEvents.at(event);
  actualBoss = chosen.showBoss;
  actualBosswave = chosen.bossWave;
  if (giantBossUIDescription) giantBossUIDescription->text = chosen.description;
}

void giantBossManager::checkTimer() {
  if (!timer) return;
  // At 21:30 on an event day this is two and a half hours. Without an event it is zero or less,
  // which hides the timer's parent.
  const TimeSpan backCounter = timerEnd - Now();
  const bool running = backCounter > TimeSpan();
  timer->object().parent()->SetActive(running);
  if (running) {
    timer->text = Utilities::FormatTime(backCounter);
  } else if (const Ref<bossSelector> menu = OpenGiantMenu()) {
    menu->ShowEventOver();
  }
}

}  // namespace voidlark
