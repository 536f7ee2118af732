// The boosts that a streak of daily blessings gives, as fractions.
#pragma once

namespace wendle::BoostHelper {

inline constexpr int MAX_STREAK = 15;

// A streak outside 0 to MAX_STREAK counts as the nearer of the two.
float GetZxpBoost(int streak);
float GetShardBoost(int streak);

}  // namespace wendle::BoostHelper
