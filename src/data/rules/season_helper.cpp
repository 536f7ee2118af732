/*
 * Adds a gain to the season points and spends the sum on levels, one by one, until the next costs
 * too much or the top is reached.
 */
#include "data/rules/season_helper.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"

namespace wendle {

void SeasonHelper::UpdateSeasonPointGained(AccountStatObj& accountStat, int toGainPoint) {
  const int maxLevel = ZiboDatabaseHelper::GetMaxSeasonLevel();
  int level = std::min(std::max(accountStat.seasonLevel, 0), maxLevel);
  int points = SaturatingAdd(accountStat.seasonPoint, toGainPoint);
  // With 250 points and 100 required for each level, two levels are gained and 50 points stay.
  for (; level < maxLevel; ++level) {
    const int required = ZiboDatabaseHelper::GetSeasonExpRequired(level);
    if (points < required) break;
    points = SaturatingSubtract(points, required);
  }
  accountStat.seasonLevel = level;
  // Points left over at the top level are dropped.
  accountStat.seasonPoint = level == maxLevel ? 0 : points;
}

}  // namespace wendle
