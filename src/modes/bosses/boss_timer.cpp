/*
 * Compares a stop time set from outside with the server's clock on every update, and either writes
 * the minutes and seconds left on the label or ends the cooldown by swapping one object for
 * another.
 */
#include "modes/bosses/boss_timer.h"

#include "modes/boss_selector.h"
#include "modes/boss_timers.h"
#include "online/clock/server_clock.h"
#include "platform/storage/prefs.h"
#include "platform/ui/print.h"

namespace voidlark {

void bossTimer::Describe(Type<bossTimer>& type) {
  type.Field("isGianBoss", &bossTimer::isGianBoss);
  type.Field("showObjectTimerEnd", &bossTimer::showObjectTimerEnd);
  type.Field("hideObjectTimerEnd", &bossTimer::hideObjectTimerEnd);
}

void bossTimer::Update() {
  const TimeSpan left = stopTime - ServerClock::CurrentServerTime();
  if (left > TimeSpan()) return PrintTo(GetComponent<Text>(), "{:02}:{:02}", left.minutes(), left.seconds());

  if (isGianBoss) {
    // The count is deleted before the menu is refreshed, so that the refresh can only find it
    // gone.
    Prefs::DeleteKey(BossTimers::kGiantStartsKey);
    Prefs::Save();
    if (bossSelector::instance) bossSelector::instance->checkShipActivation();
  }
  SetActiveIfPresent(showObjectTimerEnd, true);
  SetActiveIfPresent(hideObjectTimerEnd, false);
}

}  // namespace voidlark
