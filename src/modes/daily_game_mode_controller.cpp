/*
 * Resets the daily counters for a new day and shows how long the current one still lasts. The
 * reset stores its zeros first and raises its event last, while the countdown relies on the
 * `setup` instance and leaves its label alone without one.
 */
#include "modes/daily_game_mode_controller.h"

#include "foundation/utilities.h"
#include "menus/setup.h"
#include "platform/ui/text.h"

namespace voidlark {

void dailyGameModeController::Describe(Type<dailyGameModeController>& type) {
  type.Field("dailyGamesObjects", &dailyGameModeController::dailyGamesObjects);
}

void dailyGameModeController::clearDay() {
  for (const keys::DailyCounter& counter : keys::kDailyCounters) Prefs::SetInt(counter.today, 0);
  Prefs::SetString(keys::kDailyBossLevels, " ");
  Prefs::Save();
  Log::Info("Clear Daily finished Levels!");
  showAllwaves();
  // Listeners that read the counters again must find them already cleared.
  dailyGamesObjects();
}

void dailyGameModeController::showAllwaves() {
  for (const keys::DailyCounter& counter : keys::kDailyCounters) {
    Log::Info("{}: {}", counter.total, Prefs::GetInt(counter.total));
  }
}

void DailyChallengeTimer::OnEnable() {
  if (setup::instance) setup::instance->UpdateServerTimeNow();
}

void DailyChallengeTimer::LateUpdate() {
  if (!setup::instance) return;
  const TimeSpan left = setup::instance->nextDayChallenge - setup::CurrentServerTime();
  // Held at zero once the next day is due, so the label never shows a negative time.
  GetComponent<Text>()->text = Utilities::FormatTime(std::max(left, TimeSpan()));
}

}  // namespace voidlark
