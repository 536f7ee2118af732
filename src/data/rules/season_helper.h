// Turns season points into season levels.
#pragma once

namespace wendle {

struct AccountStatObj;

struct SeasonHelper {
  static void UpdateSeasonPointGained(AccountStatObj& accountStat, int toGainPoint);
};

}  // namespace wendle
