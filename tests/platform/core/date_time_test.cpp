/*
 * Checks calendar dates, the spans between them, their text and binary forms, and a clock that can
 * be set by hand. Dates count ticks of 100 nanoseconds from the start of year 1, and the other
 * tests build on that scale. The last test runs an engine, because a set clock moves on with its
 * frames.
 */
#include "platform/core/date_time.h"

#include <gmock/gmock.h>

#include "platform/engine.h"

namespace voidlark {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).ticks(), 0);
  // 719,162 days of 86,400 seconds, at ten million ticks a second.
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2028, 2, 28, 23, 30).AddHours(1).Format("yyyy.MM.dd.HH.mm.ss"), "2028.02.29.00.30.00");
  EXPECT_EQ(DateTime(2024, 3, 10).day_of_week(), DayOfWeek::Sunday);
  // The constructor throws on a date that does not exist, while FromParts returns nothing.
  EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
  EXPECT_FALSE(DateTime::FromParts(0, 0, 0));
}

TEST(DateTimeTest, SpansHaveSignedComponents) {
  const TimeSpan span = DateTime(2027, 1, 1) - DateTime(2027, 1, 2, 1, 30, 5);
  // The span is minus one day, 1:30:05. Each component carries the sign, but the text shows it
  // once in front.
  EXPECT_THAT((std::array{span.days(), span.hours(), span.minutes(), span.seconds()}),
              testing::ElementsAre(-1, -1, -30, -5));
  EXPECT_EQ(span.ToString(), "-1.01:30:05");
  EXPECT_EQ(TimeSpan::FromSeconds(61.5).ToString(), "00:01:01.5000000");
}

TEST(DateTimeTest, TextAndBinaryFormsKeepTheKind) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // The C library takes up a changed TZ only here. The rule gives +1 hour in winter and +2 in
  // summer.
  tzset();
  // Z stays UTC and a missing zone stays missing, but an offset is converted to local time:
  // 22:00-05:00 is 03:00 UTC the next day, so 04:00+01:00. Digits beyond the seventh are cut off,
  // not rounded.
  const std::pair<const char*, const char*> cases[] = {
      {"2027-03-07T09:05:02.123Z", "2027-03-07T09:05:02.1230000Z"},
      {"2027-03-07T09:05:02", "2027-03-07T09:05:02.0000000"},
      {"2027-03-07T22:00:00-05:00", "2027-03-08T04:00:00.0000000+01:00"},
      {"2027-07-01T12:00:00.123456789+00:00", "2027-07-01T14:00:00.1234567+02:00"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DateTime::FromBinary(DateTime::ParseIso(text).value().ToBinary()).ToIso(), expected);
  }
  for (const char* text :
       {"", "noon", "2027-13-01", "2027-03-07T09", "2027-03-07T09:05:02.Z", "2027-03-07T09:05:02Zx"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(DateTimeTest, ASetClockFollowsTheFramesEvenWhilePaused) {
  Engine engine({});
  DeviceClock::Set(DateTime(2027, 3, 7));
  Time::SetScale(0);
  for (int i = 0; i < 4; ++i) engine.Frame(0.5f);
  // Four frames of half a second make two seconds, despite the time scale of 0.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2027, 3, 7, 0, 0, 2));
  DeviceClock::UseMachineClock();
}

}  // namespace
}  // namespace voidlark
