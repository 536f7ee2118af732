// What every rule works on: the fixed world, the state, the settings, the time and chance.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/date_util.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/ref.h"
#include "devserver/core/account.h"
#include "devserver/core/settings.h"
#include "devserver/core/state.h"
#include "devserver/core/world.h"

namespace wendle::devserver {

struct Realm {
  std::int64_t Now() const { return clock.NowMs(); }
  // Days and weeks are counted in UTC from 1970; a week begins on Monday.
  std::int64_t Today() const { return Now() / MS_PER_DAY; }
  static std::int64_t WeekOf(std::int64_t day) { return (day + DAYS_FROM_MONDAY_TO_EPOCH) / DAYS_PER_WEEK; }
  std::int64_t StartOfNextWeek() const {
    return ((WeekOf(Today()) + 1) * DAYS_PER_WEEK - DAYS_FROM_MONDAY_TO_EPOCH) * MS_PER_DAY;
  }

  std::string NewId(std::string_view kind) { return fmt::format("{}-{}", kind, FIRST_ID + state.lastId++); }
  Ref<Account> FindAccount(std::string_view accountId) const { return FindById(state.accounts, accountId); }

  template <class T>
  const T& PickFrom(const std::vector<T>& choices) {
    return choices.at(random.Int(0, static_cast<int>(choices.size())));
  }

  static constexpr int DAYS_PER_WEEK = 7;
  static constexpr int DAYS_FROM_MONDAY_TO_EPOCH = 3;
  static constexpr int FIRST_ID = 100000;  // Above the numbers that the world's own ids use.

  const World& world;
  const Clock& clock;
  Random random;
  std::string siteUrl;
  Settings settings;
  std::string resultKey;   // The AES key of the battle reports.
  std::string signingKey;  // Signs the account service's tokens; new on every run.
  State state;
};

}  // namespace wendle::devserver
