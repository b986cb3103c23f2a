/*
 * Keeps each cooldown as an end time in the preferences, written as six integers under the fight's
 * name and put together again on every query, so that it outlasts the session.
 */
#include "modes/boss_timers.h"

#include "foundation/cheats.h"
#include "online/clock/server_clock.h"
#include "platform/storage/prefs.h"

namespace voidlark {

void BossTimers::saveBossTimer(const std::string& name) {
  // A cooldown lasts an hour, or thirty seconds with cheats on. Saving under the same name
  // replaces the earlier end.
  const DateTime stop = ServerClock::CurrentServerTime() + (CheatsOn() ? TimeSpan(0, 0, 30) : TimeSpan(1, 0, 0));
  Prefs::SetInt(name + "_Year", stop.year());
  Prefs::SetInt(name + "_Month", stop.month());
  Prefs::SetInt(name + "_Day", stop.day());
  Prefs::SetInt(name + "_Hour", stop.hour());
  Prefs::SetInt(name + "_Minute", stop.minute());
  Prefs::SetInt(name + "_Second", stop.second());
  Prefs::Save();
  Log::Info("saved boss Timer: {} {}", stop.ToIso(), name);
}

bool BossTimers::loadBossTimer(const std::string& name) { return StopTime(name) > ServerClock::CurrentServerTime(); }

DateTime BossTimers::StopTime(const std::string& name) {
  const auto part = [&](const char* suffix) { return Prefs::GetInt(name + suffix); };
  // Parts that form no real date, such as month 0, give the zero date, which counts as run out.
  return DateTime::FromParts(part("_Year"), part("_Month"), part("_Day"), part("_Hour"), part("_Minute"),
                             part("_Second"))
      .value_or(DateTime());
}

}  // namespace voidlark
