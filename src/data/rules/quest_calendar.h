// Which daily and weekly quests belong to a moment: daily ones by weekday, weekly ones by week of the month, in UTC.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"

namespace wendle {

struct QuestBaseObj;

struct QuestCalendar {
  static constexpr auto DAILY = "Daily";
  static constexpr auto WEEKLY = "Weekly";
  static constexpr auto SEASON = "Season";

  // Monday 1 to Sunday 7, and the whole Monday-to-Sunday week of the month, 0 while the week crosses into another.
  static QuestCalendar At(std::int64_t unixMs);

  // A quest of any other category fits every day.
  bool Fits(const QuestBaseObj& quest) const;
  // The quest of a kind that is to be claimed next: the first of the next sequence that fits the day. Null for none.
  Ref<const QuestBaseObj> Current(const std::vector<Ref<const QuestBaseObj>>& bySequence, int claimed) const;

  int today = 0;
  int thisWeek = 0;
};

}  // namespace wendle
