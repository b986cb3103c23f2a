/*
 * Keeps one stored time and tells from it when the next coins are due. Each comparison uses the
 * device's clock, and a missing time counts as due at once. Drawing an amount changes nothing
 * stored, so the user draws, pays and then calls ResetNextRewardTime to begin the next interval.
 */
#include "economy/popups/daily_reward_controller1.h"

#include <charconv>

#include "platform/core/random.h"
#include "platform/storage/prefs.h"

namespace voidlark::Pelloquin {
namespace {

constexpr std::string_view kNextRewardKey = "QZKIT_NEXT_DAILY_REWARD_TIME";

}  // namespace

void DailyRewardController1::Describe(Type<DailyRewardController1>& type) {
  type.Field("disable", &DailyRewardController1::disable);
  type.Field("rewardIntervalHours", &DailyRewardController1::rewardIntervalHours);
  type.Field("rewardIntervalMinutes", &DailyRewardController1::rewardIntervalMinutes);
  type.Field("rewardIntervalSeconds", &DailyRewardController1::rewardIntervalSeconds);
  type.Field("minRewardCoinValue", &DailyRewardController1::minRewardCoinValue);
  type.Field("maxRewardCoinValue", &DailyRewardController1::maxRewardCoinValue);
}

void DailyRewardController1::Awake() {
  // A second copy removes its own object, so the first one stays in charge across scene loads.
  if (Instance) return Destroy(object());
  Instance = this;
  KeepAcrossLoads(object());
}

DateTime DailyRewardController1::NextRewardTime() {
  const std::string stored = Prefs::GetString(kNextRewardKey);
  int64_t packed = 0;
  // An empty, non-numeric or overflowing value leaves an error code, and the time falls back to
  // now.
  const bool readable = std::from_chars(stored.data(), stored.data() + stored.size(), packed).ec == std::errc();
  return readable ? DateTime::FromBinary(packed) : DateTime::Now();
}

TimeSpan DailyRewardController1::TimeUntilReward() {
  // In this order, or a missing time would lie a moment ahead.
  const DateTime next = NextRewardTime();
  return next - DateTime::Now();
}

void DailyRewardController1::StoreNextRewardTime(DateTime time) {
  Prefs::SetString(kNextRewardKey, std::to_string(time.ToBinary()));
  Prefs::Save();
}

int DailyRewardController1::GetRandomRewardCoins() const {
  // The added 1 lets the maximum itself be drawn: 5 and 20 give 5 to 20.
  return Random::Range(minRewardCoinValue, maxRewardCoinValue + 1);
}

void DailyRewardController1::ResetNextRewardTime() const {
  // Counted from this call, not from the time when the reward fell due, so coins collected late
  // move the next ones back as well.
  StoreNextRewardTime(DateTime::Now() + TimeSpan(rewardIntervalHours, rewardIntervalMinutes, rewardIntervalSeconds));
}

}  // namespace voidlark::Pelloquin
