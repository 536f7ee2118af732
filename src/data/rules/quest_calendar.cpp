/*
 * Turns a moment into a weekday and a week number, then picks from an ordered list the quest that
 * follows the claimed count and fits both.
 */
#include "data/rules/quest_calendar.h"

#include "base/date_util.h"
#include "data/catalogue/content_records.h"

namespace wendle {

QuestCalendar QuestCalendar::At(std::int64_t unixMs) {
  const DateTime now = DateUtil::UnixTimeStampToDateTimeUtc(unixMs);
  return {.today = DateUtil::GetDayOfWeek(now), .thisWeek = DateUtil::GetFullWeekOfMonth(now)};
}

bool QuestCalendar::Fits(const QuestBaseObj& quest) const {
  if (quest.category == DAILY) return quest.index == today;
  if (quest.category == WEEKLY) return quest.index == thisWeek;
  return true;
}

Ref<const QuestBaseObj> QuestCalendar::Current(const std::vector<Ref<const QuestBaseObj>>& bySequence,
                                               int claimed) const {
  for (const auto& quest : bySequence) {
    // The sum is taken in 64 bits so that the largest int cannot overflow. With 3 claimed, only
    // sequence 4 qualifies.
    if (quest && quest->sequence == std::int64_t{claimed} + 1 && Fits(*quest)) return quest;
  }
  return nullptr;
}

}  // namespace wendle
