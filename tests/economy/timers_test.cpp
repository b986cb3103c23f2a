/*
 * Checks how a timer's moment survives being stored as separate numbers, and how a remaining time
 * is written on screen. Stored parts that form no acceptable date must read as no timer at all,
 * not as some nearby date.
 */
#include "economy/date_part_timer.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using TimersTest = EngineTest;

TEST_F(TimersTest, StoredPartsThatMakeNoDateAreNoTimer) {
  constexpr DatePartTimer kTimer{"spinWheel"};
  const DateTime leap(2028, 2, 29, 23, 59, 30, DateTime::Kind::Utc);
  kTimer.Store(leap);
  EXPECT_EQ(kTimer.Read(), leap);

  // 29 February 2028 is a real leap day, but day 30 in that month is not, though each number looks
  // plausible alone. The year 2019 is refused too.
  const std::pair<const char*, int> spoiled[] = {{"spinWheel_year", 2019},
                                                 {"spinWheel_month", 13},
                                                 {"spinWheel_day", 30},
                                                 {"spinWheel_hour", 24},
                                                 {"spinWheel_sec", -1}};
  for (const auto& [key, value] : spoiled) {
    // Storing the good date again repairs the part spoiled before, so one part alone is wrong each
    // time.
    kTimer.Store(leap);
    Prefs::SetInt(key, value);
    EXPECT_EQ(kTimer.Read(), std::nullopt) << key << " " << value;
  }
  kTimer.Clear();
  EXPECT_TRUE(kTimer.cleared());
  EXPECT_EQ(kTimer.Read(), std::nullopt);
}

TEST(ShortCountdown, ShowsMinutesAndSecondsInTwoDigitsEach) {
  const std::pair<TimeSpan, const char*> rows[] = {{TimeSpan(0, 10, 0), "10:00"},
                                                   {TimeSpan(0, 29, 5), "29:05"},
                                                   {TimeSpan(0, 4, 5), "04:05"},
                                                   {TimeSpan(), "00:00"}};
  for (const auto& [left, text] : rows) EXPECT_EQ(ShortCountdown(left), text);
}

}  // namespace
}  // namespace voidlark
