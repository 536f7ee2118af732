/*
 * Holds the raid decisions that need no screen: which raids a tab lists and in what order, when a
 * claim opens, which health, capacity and name to show, and how times are worded. The functions
 * keep no state, so callers pass in the server time. Times may come in seconds or milliseconds and
 * are told apart by their size, while the timer texts treat zero or less as not known.
 * GetViewsForTab joins the tests and comparers into the lists that are drawn.
 */
#include "screens/modes/boss_raid/boss_raid_rules.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "data/records/account/account_stat.h"
#include "widgets/popups/error_popup.h"

namespace wendle::BossRaidRules {
namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr int HOURS_PER_DAY = 24;
// Six leading characters, three dots and four trailing ones make 13, so shortening a shorter id
// would only lengthen it.
constexpr std::size_t SHORTENED_ID_LENGTH = 13;

// The raid must be present; GetViewsForTab drops views without one before it sorts.
std::int64_t ExpiryOf(const Ref<BossRaidViewObj>& view) { return view->bossRaid->expiresAt; }

// Raids with an end come first; ties go by id.
bool CompareExpiry(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b, bool latestFirst) {
  const bool aEnds = ExpiryOf(a) > 0;
  const bool bEnds = ExpiryOf(b) > 0;
  if (aEnds != bEnds) return aEnds;
  // Ends of 100, 300 and none sort as 100, 300, none, or as 300, 100, none with latestFirst.
  if (ExpiryOf(a) != ExpiryOf(b)) return latestFirst ? ExpiryOf(a) > ExpiryOf(b) : ExpiryOf(a) < ExpiryOf(b);
  return a->bossRaid->id < b->bossRaid->id;
}

// Any "Feature" entry, whatever the case of its name, may name the boss.
bool NamesBoss(const ItemBaseObj& item, const BossRaidBaseObj& boss) {
  return std::ranges::any_of(EntriesOf(item.metadatas), [&](const Ref<const ItemBaseMetadataObj>& entry) {
    // Blanks around the entry's value are ignored, while the boss's key and name are compared as
    // they are.
    const std::string value = Trim(entry->value);
    return EqualsIgnoreCase(entry->name, EnumName(ItemMetadataName::Feature)) &&
           (EqualsIgnoreCase(value, boss.bossKey) || EqualsIgnoreCase(value, boss.GetDisplayName()));
  });
}

}  // namespace

// No unit comes with a time, so its size decides; a value equal to the limit still counts as
// seconds.
bool IsMilliseconds(std::int64_t time) { return time > MillisecondsAbove; }

std::int64_t ToUnixSeconds(std::int64_t time) { return IsMilliseconds(time) ? time / 1000 : time; }

// Two stamps in milliseconds are compared as they are: counted in whole seconds, the one automatic refresh could ask
// within the claim's own second but before its moment, and the rewards would then wait for the popup to be reopened.
bool HasReachedClaimTimestamp(const Ref<BossRaidObj>& raid, std::int64_t serverTime) {
  // An unknown time on either side counts as not reached, so it cannot set off a refresh.
  if (!raid || serverTime <= 0 || raid->claimTimestamp <= 0) return false;
  if (IsMilliseconds(serverTime) && IsMilliseconds(raid->claimTimestamp)) return serverTime >= raid->claimTimestamp;
  // With mixed units both sides are cut to whole seconds: a server time of 1700000000 reaches a
  // claim at 1700000000500.
  return ToUnixSeconds(serverTime) >= ToUnixSeconds(raid->claimTimestamp);
}

// Keeps the unit of the given time and adds whole seconds only: 12.7 adds 12, or 12000 in
// milliseconds. A negative span adds nothing, so the time does not run backwards.
std::int64_t AdvanceServerTime(std::int64_t rendered, double elapsedSeconds) {
  const auto elapsed = static_cast<std::int64_t>(std::max(elapsedSeconds, 0.0));
  return IsMilliseconds(rendered) ? rendered + elapsed * 1000 : rendered + elapsed;
}

std::string FormatRaidTimer(const Ref<BossRaidObj>& raid, std::int64_t serverTime) {
  if (!raid || serverTime <= 0 || raid->expiresAt <= 0) return "";
  if (raid->IsExpired(serverTime)) return "Expired";
  // The times are subtracted before the unit is settled, so both must be in the same one. 11100
  // seconds left read "3H 05M"; 183900 read "2D 3H", without the minutes.
  std::int64_t left = std::max<std::int64_t>(0, raid->expiresAt - serverTime);
  if (IsMilliseconds(raid->expiresAt) || IsMilliseconds(serverTime)) left /= 1000;
  const std::int64_t hours = left % SECONDS_PER_DAY / SECONDS_PER_HOUR;
  if (left < SECONDS_PER_DAY) return Format("{0}H {1:00}M", hours, left % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
  return Format("{0}D {1}H", left / SECONDS_PER_DAY, hours);
}

// Completed also holds raids that were cleared or claimed before their end, so the word replaces
// any time left.
std::string FormatRaidTimerForTab(BossRaidTab tab, const Ref<BossRaidObj>& raid, std::int64_t serverTime) {
  return tab == BossRaidTab::Completed ? "Completed" : FormatRaidTimer(raid, serverTime);
}

std::string FormatWeeklyResetTimer(std::int64_t resetAt, std::int64_t serverTime) {
  if (resetAt <= 0 || serverTime <= 0) return "";
  // Each side is brought to seconds first, so their units may differ. 90000 seconds left read "1
  // day 1h 0m", and a reset already past reads "0h 0m".
  const std::int64_t left = std::max<std::int64_t>(0, ToUnixSeconds(resetAt) - ToUnixSeconds(serverTime));
  const std::string time =
      Format("{0}h {1}m", left % SECONDS_PER_DAY / SECONDS_PER_HOUR, left % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
  if (left < SECONDS_PER_DAY) return time;
  const std::int64_t days = left / SECONDS_PER_DAY;
  return Format(days == 1 ? "{0} day {1}" : "{0} days {1}", days, time);
}

std::string FormatClaimCountdown(std::int64_t claimTimestamp, std::int64_t serverTime) {
  if (claimTimestamp <= 0 || serverTime <= 0 || ToUnixSeconds(claimTimestamp) <= ToUnixSeconds(serverTime))
    return "FINALIZING";
  const std::int64_t left = ToUnixSeconds(claimTimestamp) - ToUnixSeconds(serverTime);
  // Rounded up, so the text does not promise the claim too early: 60 seconds left give 1 minute,
  // 61 give 2.
  const std::int64_t minutes = (left + SECONDS_PER_MINUTE - 1) / SECONDS_PER_MINUTE;
  return Format("CLAIM IN {0}M", std::max<std::int64_t>(1, minutes));
}

std::string FormatDuration(int hours) {
  hours = std::max(hours, 0);
  if (hours < HOURS_PER_DAY) return Format("{0} Hr", hours);
  // 50 hours read "2 Days 2 Hr"; a negative number was raised to 0 above.
  return Format("{0} Days {1} Hr", hours / HOURS_PER_DAY, hours % HOURS_PER_DAY);
}

// A limit of zero or less means it is not known, so nothing is shown rather than a count out of 0.
std::string FormatWeeklyAttemptSummary(const Ref<AccountStatObj>& stat, int limit) {
  if (!stat || limit <= 0) return "";
  return FormatCountOf(std::max(stat->weeklyBossRaidAttempts, 0), limit);
}

// Zero, negative and too large numbers all become MaxParticipants, so the result is at least 1 as
// long as that limit is.
int NormalizeCapacity(int capacity) { return capacity > 0 && capacity < MaxParticipants ? capacity : MaxParticipants; }

int GetViewRemainingHp(const BossRaidViewObj& view, int maxHealth) {
  if (view.derivedCleared) return 0;
  // Remaining and damage both at 0 are read as no figures yet, which gives full health. With a
  // maximum of 1000, 0 left and 1000 damage gives 0, but 0 and 0 gives 1000. A negative maximum is
  // raised to 0, since clamp needs its bounds in order.
  if (view.derivedRemainingHp > 0 || view.derivedTotalDamage > 0)
    return std::clamp(view.derivedRemainingHp, 0, std::max(maxHealth, 0));
  return std::max(maxHealth, 0);
}

// Either sign is enough: the figure derived for the view or the raid's own state.
bool IsCleared(const BossRaidViewObj& view) { return view.derivedCleared || view.bossRaid.OrEmpty().IsCleared(); }

// Decides between My Raids and Completed. One tab takes what this accepts and the other what it
// rejects, so at a given server time a raid belongs to just one of them.
bool IsTerminal(const BossRaidViewObj& view, std::int64_t serverTime) {
  return IsCleared(view) || view.bossRaid.OrEmpty().IsExpired(serverTime) ||
         (view.myParticipant && view.myParticipant->HasClaimed());
}

bool IsClaimableCompletedRaid(const BossRaidViewObj& view) {
  return view.bossRaid && view.myParticipant && IsCleared(view) && view.claimable && !view.myParticipant->HasClaimed();
}

// Wider than IsClaimableCompletedRaid: a pending claim counts too, so that the button can show its
// countdown before the reward is ready.
bool ShouldShowListClaimButton(BossRaidTab tab, const BossRaidViewObj& view) {
  return tab == BossRaidTab::Completed && view.bossRaid && view.myParticipant && IsCleared(view) &&
         !view.myParticipant->HasClaimed() && (view.claimable || view.claimPending);
}

bool IsActiveOwnedRaid(const BossRaidViewObj& view, std::int64_t serverTime) {
  return view.bossRaid && view.myParticipant && view.myParticipant->IsOwner() && !IsCleared(view) &&
         view.bossRaid->IsOpen() && !view.bossRaid->IsExpired(serverTime);
}

bool CompareByExpiry(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b) {
  return CompareExpiry(a, b, false);
}

bool CompareByExpiryDescending(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b) {
  return CompareExpiry(a, b, true);
}

// Raids whose reward can be taken now come before the rest, even if they ended earlier; a pending
// claim does not lift a raid.
bool CompareCompletedRaids(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b) {
  const bool aClaims = IsClaimableCompletedRaid(*a);
  const bool bClaims = IsClaimableCompletedRaid(*b);
  if (aClaims != bClaims) return aClaims;
  return CompareByExpiryDescending(a, b);
}

std::vector<Ref<BossRaidViewObj>> GetViewsForTab(BossRaidTab tab, const Ref<BossRaidData>& board,
                                                 const Ref<BossRaidData>& mine, std::int64_t serverTime) {
  std::vector<Ref<BossRaidViewObj>> views;
  const auto add = [&](const std::optional<std::vector<Ref<BossRaidViewObj>>>& list, auto keep) {
    if (!list) return;
    for (const Ref<BossRaidViewObj>& view : *list) {
      // Views without a raid are dropped here, which lets the comparers and the row code use
      // bossRaid without a test.
      if (view && view->bossRaid && keep(*view)) views.push_back(view);
    }
  };
  switch (tab) {
    case BossRaidTab::Active:
      // The board keeps the order in which the server sent it, unlike the two lists below.
      if (board) add(board->bossRaids, [](const auto&) { return true; });
      break;
    case BossRaidTab::MyRaids:
      if (mine) add(mine->myRaids, [&](const auto& view) { return !IsTerminal(view, serverTime); });
      std::ranges::stable_sort(views, CompareByExpiry);
      break;
    case BossRaidTab::Completed:
      if (mine) add(mine->myRaids, [&](const auto& view) { return IsTerminal(view, serverTime); });
      std::ranges::stable_sort(views, CompareCompletedRaids);
      break;
  }
  return views;
}

// The reply's own failure words come first, then its error code made readable, so "RAID_FULL"
// becomes "RAID FULL", and the caller's text last. A missing reply goes straight to that text.
std::string GetResponseMessage(const BossRaidResponseBase* reply, const std::string& fallback) {
  if (!reply) return fallback;
  if (std::string words = FailureWords(*reply); !words.empty()) return words;
  if (!reply->errorCode.empty()) return ReplaceAll(reply->errorCode, "_", " ");
  return fallback;
}

// The first name found wins: the participant's, the account's nickname, its username, then the id.
std::string GetParticipantName(const BossRaidParticipantObj& participant) {
  if (!participant.displayName.empty()) return participant.displayName;
  if (participant.AccountWallet) {
    if (!participant.AccountWallet->nickname.empty()) return participant.AccountWallet->nickname;
    if (!participant.AccountWallet->username.empty()) return participant.AccountWallet->username;
  }
  const std::string id = participant.GetAccountWalletId();
  if (id.empty()) return "Player";
  if (id.size() < SHORTENED_ID_LENGTH) return id;
  // "player-00012345" becomes "player...2345". The length test above keeps both cuts within the
  // id.
  return id.substr(0, 6) + "..." + id.substr(id.size() - 4);
}

std::vector<Ref<const BossRaidBaseObj>> GetEnabledBosses(const std::vector<Ref<const BossRaidBaseObj>>& bosses) {
  std::vector<Ref<const BossRaidBaseObj>> enabled;
  for (const Ref<const BossRaidBaseObj>& boss : bosses) {
    if (!boss || boss->enabled <= 0 || Trim(boss->bossKey).empty()) continue;
    const auto sameKey = [&](const auto& kept) { return EqualsIgnoreCase(kept->bossKey, boss->bossKey); };
    // Of entries whose keys differ only in case, the first in the given list stays, whatever its
    // sequence or tier, because this runs before the sort.
    if (std::ranges::none_of(enabled, sameKey)) enabled.push_back(boss);
  }
  std::ranges::stable_sort(enabled, [](const auto& a, const auto& b) {
    if (a->sequence != b->sequence) return a->sequence < b->sequence;
    if (a->tier != b->tier) return a->tier < b->tier;
    // Keys are unique by now apart from case, so this settles what sequence and tier leave equal.
    return ToLower(a->bossKey) < ToLower(b->bossKey);
  });
  return enabled;
}

Ref<const ItemBaseObj> FindSummonStone(const std::vector<Ref<const ItemBaseObj>>& items, const BossRaidBaseObj& boss) {
  std::vector<Ref<const ItemBaseObj>> candidates;
  for (const Ref<const ItemBaseObj>& item : items) {
    if (item && EqualsIgnoreCase(item->type, boss.GetSummonStoneItemBaseType())) candidates.push_back(item);
  }
  if (const std::string id = Trim(boss.GetSummonStoneItemBaseId()); !id.empty()) {
    // An id named by the boss is final: if no item of the right type has it, the answer is null
    // and the search by feature is not tried.
    const auto named = std::ranges::find(candidates, id, [](const auto& item) { return item->id; });
    return named == candidates.end() ? nullptr : *named;
  }
  std::vector<Ref<const ItemBaseObj>> featured;
  for (const Ref<const ItemBaseObj>& item : candidates) {
    if (NamesBoss(*item, boss)) featured.push_back(item);
  }
  // Only a clear answer counts. One item naming the boss wins over any number of others; if none
  // does, a sole candidate is taken. Two that name it, or three that do not, give null, so callers
  // must handle that.
  if (featured.size() == 1) return featured.front();
  if (featured.empty() && candidates.size() == 1) return candidates.front();
  return nullptr;
}

}  // namespace wendle::BossRaidRules
