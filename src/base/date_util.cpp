/*
 * Converts between millisecond timestamps and calendar values, and writes dates and durations as
 * text. Timestamps enter through UnixTimeStampToDateTimeUtc, which clamps them; day, week and
 * month boundaries are then worked out from whole UTC days. The functions that depend on the
 * present ask the clock anew, so two calls in a row may fall on different sides of midnight.
 */
#include "base/date_util.h"

#include <algorithm>
#include <ctime>

#include "base/clock.h"
#include "base/format.h"

namespace wendle::DateUtil {
namespace {

using namespace std::chrono;

constexpr DateTime EARLIEST = sys_days(1y / January / 1);
constexpr DateTime LATEST = sys_days(9999y / December / 31);

// Rounds down rather than toward zero, so that an hour before 1970 belongs to 31 December 1969.
sys_days DayOf(DateTime date) { return floor<days>(date); }

year_month MonthOf(DateTime date) {
  const year_month_day calendar(DayOf(date));
  return calendar.year() / calendar.month();
}

sys_days FirstOfMonth(DateTime date) { return MonthOf(date) / 1; }

const char* Plural(std::int64_t count) { return count == 1 ? "" : "s"; }

}  // namespace

std::int64_t GetCurrentUnixTimestamp() { return Clock::Instance().NowMs(); }

DateTime NowUtc() { return UnixTimeStampToDateTimeUtc(GetCurrentUnixTimestamp()); }

// Both sides are clamped, so the subtraction cannot overflow even for the largest 64-bit
// timestamp.
TimeSpan TimeUntil(std::int64_t unixTimeStamp) { return UnixTimeStampToDateTimeUtc(unixTimeStamp) - NowUtc(); }

DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
  const DateTime utc = UnixTimeStampToDateTimeUtc(unixTimeStamp);
  const std::time_t instant = floor<seconds>(utc).time_since_epoch().count();
  std::tm local{};
  // tm_gmtoff is the offset in force at that instant, summer time included. The sum reads as local
  // time and is no longer the true instant, so it must not be converted back to a timestamp.
  return localtime_r(&instant, &local) ? utc + seconds(local.tm_gmtoff) : utc;
}

DateTime UnixTimeStampToDateTimeUtc(std::int64_t unixTimeStamp) {
  return std::clamp(DateTime(TimeSpan(unixTimeStamp)), EARLIEST, LATEST);
}

std::int64_t ConvertDateTimeToUnixTimestamp(DateTime dateTime) { return dateTime.time_since_epoch().count(); }

std::int64_t AddMinutesToUnixTimestamp(std::int64_t unixTimeStamp, int minutes) {
  return ConvertDateTimeToUnixTimestamp(UnixTimeStampToDateTimeUtc(unixTimeStamp)) + minutes * MS_PER_MINUTE;
}

DateTime GetStartOfNextDayUtc() { return GetStartOfDayUTCWithDayOffSet(1); }

DateTime GetStartOfNextWeekUtc() { return StartOfWeek(NowUtc(), Monday) + weeks(1); }

DateTime GetStartOfNextMonthUtc() { return sys_days((MonthOf(NowUtc()) + months(1)) / 1); }

DateTime GetStartOfDayUTCWithDayOffSet(int dayOffset) { return DayOf(NowUtc()) + days(dayOffset); }

int GetDayOfWeek(DateTime date) { return static_cast<int>(weekday(DayOf(date)).iso_encoding()); }

// Subtracting weekdays wraps to 0 to 6 days, so the result is on or before the date: from a Sunday
// back to Monday is 6 days.
DateTime StartOfWeek(DateTime date, weekday startOfWeek) { return DayOf(date) - (weekday(DayOf(date)) - startOfWeek); }

bool IsFullWeekWithinMonth(DateTime date) {
  const DateTime monday = StartOfWeek(date, Monday);
  return MonthOf(monday) == MonthOf(monday + days(6));
}

int GetWeekOfMonth(DateTime date) {
  // Counts by the Sunday that ends the week. For 5 January 2026 that is the 11th, 10 days after
  // the 1st, which gives 10 / 7 + 1 = week 2.
  const DateTime sunday = StartOfWeek(date, Monday) + days(6);
  return static_cast<int>((sunday - FirstOfMonth(date)) / weeks(1)) + 1;
}

int GetFullWeekOfMonth(DateTime date) {
  if (!IsFullWeekWithinMonth(date)) return 0;
  const int week = GetWeekOfMonth(date);
  // The week of the 1st is whole only when the 1st is a Monday; otherwise it does not count, and 5
  // January 2026 goes from week 2 to 1.
  return IsFullWeekWithinMonth(FirstOfMonth(date)) ? week : std::max(week - 1, 1);
}

std::string GetDuration(TimeSpan timeSpan) {
  const std::int64_t d = timeSpan / days(1);
  const std::int64_t h = timeSpan / 1h % 24;
  const std::int64_t m = timeSpan / 1min % 60;
  if (d >= 1) return Format("{0} Day{1} {2} Hour{3}", d, Plural(d), h, Plural(h));
  if (h >= 1) return Format("{0} Hour{1} {2} Minute{3}", h, Plural(h), m, Plural(m));
  // Under an hour a begun minute counts whole: 10 seconds give "1 Minute".
  const std::int64_t begun = ceil<minutes>(timeSpan).count();
  return Format("{0} Minute{1}", begun, Plural(begun));
}

std::string GetDurationShort(TimeSpan timeSpan) {
  // Part seconds are dropped before minutes round up, so 60.5 seconds stay 1m and 61 become 2m.
  // Rounding ahead of the split lets 59 minutes 30 seconds carry into "1h".
  const minutes begun = ceil<minutes>(floor<seconds>(std::max(timeSpan, TimeSpan::zero())));
  const std::int64_t d = begun / days(1);
  const std::int64_t h = begun / 1h % 24;
  const std::int64_t m = begun.count() % 60;
  if (d > 0) return Format("{0}d", d) + (h > 0 ? Format(" {0}h", h) : "");
  if (h > 0) return Format("{0}h", h) + (m > 0 ? Format(" {0}m", m) : "");
  return Format("{0}m", m);
}

std::string FormatDate(DateTime date, std::string_view pattern) {
  constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const year_month_day calendar(DayOf(date));
  const hh_mm_ss time(date - DayOf(date));
  const auto month = static_cast<unsigned>(calendar.month());
  const auto day = static_cast<unsigned>(calendar.day());
  // The first match wins, so longer fields stand before their own beginnings: with MM ahead of
  // MMM, "MMM" would give "01M".
  const std::pair<std::string_view, std::string> fields[] = {
      {"yyyy", FormatNumber(static_cast<int>(calendar.year()), "0000")},
      {"MMM", MONTHS[month - 1]},
      {"MM", FormatNumber(month, "00")},
      {"dd", FormatNumber(day, "00")},
      {"d", FormatNumber(day)},
      {"HH", FormatNumber(time.hours().count(), "00")},
      {"mm", FormatNumber(time.minutes().count(), "00")},
      {"ss", FormatNumber(time.seconds().count(), "00")}};

  std::string text;
  while (!pattern.empty()) {
    const auto* field =
        std::ranges::find_if(fields, [&](const auto& entry) { return pattern.starts_with(entry.first); });
    const bool found = field != std::end(fields);
    text += found ? std::string_view(field->second) : pattern.substr(0, 1);
    pattern.remove_prefix(found ? field->first.size() : 1);
  }
  return text;
}

}  // namespace wendle::DateUtil
