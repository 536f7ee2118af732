/*
 * Looks a streak up in one of two tables, indexed directly by its length. A higher MAX_STREAK
 * needs new entries in both, since entries left out would be 0.
 */
#include "widgets/settings/boost_helper.h"

#include <algorithm>
#include <array>

namespace wendle::BoostHelper {
namespace {

using BoostMap = std::array<float, MAX_STREAK + 1>;

constexpr BoostMap ISMERE_ZXP_BOOSTS{0,     0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f,
                                     0.05f, 0.05f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.15f};
constexpr BoostMap ISMERE_SHARD_BOOSTS{0,     0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.10f, 0.10f,
                                       0.10f, 0.10f, 0.10f, 0.15f, 0.15f, 0.15f, 0.15f, 0.20f};

// Clamping keeps the index inside the table: a streak of 20 reads entry 15, and -3 reads entry 0.
float BoostAt(const BoostMap& boosts, int streak) { return boosts[std::clamp(streak, 0, MAX_STREAK)]; }

}  // namespace

float GetZxpBoost(int streak) { return BoostAt(ISMERE_ZXP_BOOSTS, streak); }

float GetShardBoost(int streak) { return BoostAt(ISMERE_SHARD_BOOSTS, streak); }

}  // namespace wendle::BoostHelper
