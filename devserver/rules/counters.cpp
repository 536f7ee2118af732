/*
 * Keeps an account's counters in step with the calendar and adds to them. RollOver compares the
 * last counted day with today and clears the periods that have ended, finding the fields by the
 * prefix of their names. Tally relies on the same naming to reach its three counters, so a renamed
 * field changes what is counted and what is cleared.
 */
#include "devserver/rules/counters.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>

#include "base/record_json.h"
#include "base/text.h"
#include "data/records/field_lookup.h"

namespace wendle::devserver {
namespace {

// The login streak is named like a daily counter, but outlasts the day; a season pass, once bought, is kept.
bool Outlasts(std::string_view name) { return name.ends_with("LoginStreak") || name.starts_with("seasonPass"); }

// Goes through JSON to reach fields by name. For "daily", dailyEnergyCount becomes 0 while
// dailyLoginStreak stays; fields without the prefix come back as they were.
template <class Record>
void ResetCounters(Record& record, std::string_view period) {
  Json fields = ToJson(record);
  for (auto& [name, value] : fields.Members()) {
    if (StartsWithIgnoreCase(name, period) && !Outlasts(name)) value = 0;
  }
  record = FromJson<Record>(fields);
}

// A season lasts a calendar month.
int MonthOf(std::int64_t day) {
  // Days count from 1970-01-01: day 30 gives 23641 and day 31, the first of February, 23642.
  // December and the next January differ by one as well.
  const auto date = std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(day)));
  return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}

void StartPeriod(Account& account, std::string_view period) {
  ResetCounters(*account.AccountStat, period);
  ResetCounters(*account.AccountQuestClaim, period);
  // The premium track is the season's too.
  if (period == "season") ResetCounters(*account.AccountQuestClaim, "PremiumSeason");
}

void RefreshBlessing(const Realm& realm, IsmereBlessingStatusObj& blessing) {
  // A blessing taken today is active, one taken yesterday may be renewed with its streak intact,
  // and after two days the streak is lost.
  const std::int64_t daysSince = realm.Today() - blessing.lastBlessingDate / MS_PER_DAY;
  blessing.blessingAvailable = daysSince > 0;
  blessing.currentlyActivated = daysSince <= 0;
  if (daysSince > 1) blessing.streak = 0;
}

}  // namespace

void Tally(Account& account, std::string_view name, int amount) {
  for (const std::string_view period : {"daily", "weekly", "season"}) {
    int* counter = FindIntField(*account.AccountStat, fmt::format("{}{}", period, name));
    // All three counters must exist for a name; a missing one is a programming error, not a
    // refusal.
    if (!counter) throw std::logic_error(fmt::format("There is no counter {}{}", period, name));
    Increase(*counter, amount);
  }
}

void RollOver(const Realm& realm, Account& account) {
  // Makes repeated calls on the same day harmless to the counters.
  if (account.countedDay >= realm.Today()) return;
  StartPeriod(account, "daily");
  if (Realm::WeekOf(account.countedDay) != Realm::WeekOf(realm.Today())) StartPeriod(account, "weekly");
  // A countedDay of 0 means that no day was counted yet, so the season's counters are left alone.
  if (account.countedDay > 0 && MonthOf(account.countedDay) != MonthOf(realm.Today())) StartPeriod(account, "season");
  RefreshBlessing(realm, *account.blessingStatus);
  for (const auto& zibo : account.AllZibos()) {
    zibo->gainedZxp = 0;
    zibo->remainZxp = zibo->zxpCap;
  }
  // Written last, since the week and month checks above compare against the old day.
  account.countedDay = realm.Today();
}

void CountLogin(const Realm& realm, Account& account) {
  AccountStatObj& stat = *account.AccountStat;
  const std::int64_t daysSince = realm.Today() - stat.lastLoginDate / MS_PER_DAY;
  // A second login on the same day leaves the streak as it is, the next day adds one, and a longer
  // gap starts again at 1.
  if (daysSince > 0) stat.dailyLoginStreak = daysSince == 1 ? stat.dailyLoginStreak + 1 : 1;
  Increase(stat.loginCount);
  stat.lastLoginDate = realm.Now();
}

void AddDojoPoints(Account& account, int points) {
  Increase(account.AccountStat->dojoPoints, points);
  Increase(account.AccountStat->seasonDojoPoints, points);
  Increase(account.ArenaProfile->dojoPoints, points);
}

void AddHunterPoints(const Realm& realm, Account& account, int points) {
  Increase(account.AccountStat->hunterPoints, points);
  Increase(account.AccountStat->seasonHunterPoints, points);
  Increase(account.ArenaProfile->hunterPoints, points);
  account.AccountStat->lastHunterPointDate = account.ArenaProfile->lastHunterPointGainDate = realm.Now();
}

}  // namespace wendle::devserver
