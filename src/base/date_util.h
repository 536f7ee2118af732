// Timestamps, UTC day, week and month boundaries, and durations in words. Weeks run from Monday to Sunday.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendle {

inline constexpr std::int64_t MS_PER_SECOND = 1000;
inline constexpr std::int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
inline constexpr std::int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
inline constexpr std::int64_t MS_PER_DAY = 24 * MS_PER_HOUR;

using TimeSpan = std::chrono::milliseconds;
// What a calendar and a clock read, in UTC unless a name says otherwise.
using DateTime = std::chrono::sys_time<TimeSpan>;

namespace DateUtil {

std::int64_t GetCurrentUnixTimestamp();
DateTime NowUtc();
// From now until a timestamp; negative once it has passed. Safe for any value that a server may send.
TimeSpan TimeUntil(std::int64_t unixTimeStamp);

// Both hold the timestamp to the years 1 to 9999. The first answers the device's local time.
DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
DateTime UnixTimeStampToDateTimeUtc(std::int64_t unixTimeStamp);
std::int64_t ConvertDateTimeToUnixTimestamp(DateTime dateTime);
std::int64_t AddMinutesToUnixTimestamp(std::int64_t unixTimeStamp, int minutes);

DateTime GetStartOfNextDayUtc();
DateTime GetStartOfNextWeekUtc();
DateTime GetStartOfNextMonthUtc();
DateTime GetStartOfDayUTCWithDayOffSet(int dayOffset);

// Monday is 1 and Sunday 7.
int GetDayOfWeek(DateTime date);
DateTime StartOfWeek(DateTime date, std::chrono::weekday startOfWeek);
bool IsFullWeekWithinMonth(DateTime date);
int GetWeekOfMonth(DateTime date);
// Counts only the weeks that lie wholly inside the month; 0 for a date in another week.
int GetFullWeekOfMonth(DateTime date);

// "2 Days 1 Hour"
std::string GetDuration(TimeSpan timeSpan);
// "2d 1h"
std::string GetDurationShort(TimeSpan timeSpan);

// Fills yyyy, MMM (English), MM, dd, d, HH, mm and ss; other characters stay.
std::string FormatDate(DateTime date, std::string_view pattern);

}  // namespace DateUtil

}  // namespace wendle
