/*
 * Turns date text into a UTC instant: one pattern must match the whole trimmed text, the calendar
 * then rejects days that do not exist, and the zone offset is taken out last.
 */
#include "base/date_parsing.h"

#include <regex>
#include <string>

#include "base/numbers.h"
#include "base/text.h"

namespace wendle {

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  enum Group { YEAR = 1, MONTH, DAY, HOUR, MINUTE, SECOND, FRACTION, ZONE_SIGN, ZONE_HOUR, ZONE_MINUTE };
  static const std::regex PATTERN(R"((\d{4})-(\d\d)-(\d\d))"
                                  R"((?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.(\d{1,9}))?)?)"
                                  R"((?:Z|([+-])(\d\d):?([0-5]\d))?)?)");

  const std::string trimmed = Trim(text);
  std::smatch match;
  if (!std::regex_match(trimmed, match, PATTERN)) return std::nullopt;
  const auto number = [&match](Group group) { return ParseInt(match.str(group)).value_or(0); };

  const year_month_day date = year(number(YEAR)) / number(MONTH) / number(DAY);
  if (!date.ok()) return std::nullopt;
  // Padding with zeros and cutting to three digits gives milliseconds: "5" becomes 500,
  // "123456789" becomes 123 and an absent fraction 0.
  const milliseconds fraction(*ParseInt((match.str(FRACTION) + "000").substr(0, 3)));
  const minutes zone = hours(number(ZONE_HOUR)) + minutes(number(ZONE_MINUTE));
  const DateTime local =
      sys_days(date) + hours(number(HOUR)) + minutes(number(MINUTE)) + seconds(number(SECOND)) + fraction;
  // A zone ahead of UTC is subtracted: 12:30+02:00 is 10:30 UTC.
  return match.str(ZONE_SIGN) == "-" ? local + zone : local - zone;
}

}  // namespace wendle
