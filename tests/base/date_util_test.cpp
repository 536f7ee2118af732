/*
 * Checks calendar boundaries, week numbers, the wording of durations and extreme timestamps
 * against literal expected values. Whatever asks for the present reads the shared test clock, so
 * SetNow has to come before the boundary it affects.
 */
#include "base/date_util.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/base/test_environment.h"

namespace wendle {
namespace {

using namespace std::chrono;
using namespace DateUtil;

DateTime On(year_month_day day) { return sys_days(day); }
void SetNow(DateTime now) { TestClock().Set(ConvertDateTimeToUnixTimestamp(now)); }

TEST(DateUtil, BoundariesAreTakenInUtc) {
  // 7 December 2026 is a Monday, so the next week starts seven days on, and the next month falls
  // in a new year.
  SetNow(On(2026y / 12 / 7) + 30min);
  EXPECT_EQ(GetStartOfNextDayUtc(), On(2026y / 12 / 8));
  EXPECT_EQ(GetStartOfNextWeekUtc(), On(2026y / 12 / 14));
  EXPECT_EQ(GetStartOfNextMonthUtc(), On(2027y / 1 / 1));
  EXPECT_EQ(GetStartOfDayUTCWithDayOffSet(-7), On(2026y / 11 / 30));
  SetNow(On(2026y / 12 / 13) + 23h + 59min);
  EXPECT_EQ(GetDayOfWeek(NowUtc()), 7);
  EXPECT_EQ(GetStartOfNextWeekUtc(), On(2026y / 12 / 14));
}

TEST(DateUtil, NumbersTheWeeksOfAMonth) {
  const struct {
    year_month_day day;
    int week;
    int fullWeek;
  } cases[] = {{2026y / 12 / 2, 1, 0}, {2026y / 12 / 7, 2, 1}, {2026y / 12 / 30, 5, 0}, {2026y / 6 / 3, 1, 1}};
  // A full week lies within the month from Monday to Sunday: 2 December precedes the first Monday
  // and 30 December's week ends in January, so both give 0.
  for (const auto& c : cases) {
    EXPECT_EQ(GetWeekOfMonth(On(c.day) + 13h), c.week);
    EXPECT_EQ(GetFullWeekOfMonth(On(c.day) + 13h), c.fullWeek);
  }
}

TEST(DateUtil, PutsDurationsIntoWords) {
  const struct {
    TimeSpan span;
    const char* words;
    const char* brief;
  } cases[] = {{0s, "0 Minutes", "0m"},
               {30s, "1 Minute", "1m"},
               {59min + 30s, "60 Minutes", "1h"},
               {2h + 5min + 999ms, "2 Hours 5 Minutes", "2h 5m"},
               {23h + 59min + 1s, "23 Hours 59 Minutes", "1d"},
               {25h, "1 Day 1 Hour", "1d 1h"},
               {48h + 5min, "2 Days 0 Hours", "2d"},
               {-2min, "-2 Minutes", "0m"}};
  // The brief form rounds a started minute up, so 23:59:01 becomes 1d, yet 999 ms add nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(GetDuration(c.span), c.words);
    EXPECT_EQ(GetDurationShort(c.span), c.brief);
  }
}

TEST(DateUtil, BearsAnyTimestamp) {
  using Limits = std::numeric_limits<std::int64_t>;
  EXPECT_EQ(FormatDate(NowUtc(), "d MMM yyyy, HH:mm:ss (MM/dd)"), "9 Dec 2026, 12:00:00 (12/09)");
  // The largest timestamp is held at year 9999 instead of overflowing.
  EXPECT_EQ(FormatDate(UnixTimeStampToDateTimeUtc(Limits::max()), "yyyy"), "9999");
  EXPECT_LT(TimeUntil(Limits::min()), 0s);
  EXPECT_EQ(AddMinutesToUnixTimestamp(0, 1'000'000), 60'000'000'000);
}

}  // namespace
}  // namespace wendle
