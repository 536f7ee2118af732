// The boss-raid screen's rules that need no screen: which raids a tab lists and in what order, the timers, and the
// texts of counts and names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/raid/boss_raid.h"
#include "data/records/raid/boss_raid_base.h"
#include "data/records/replies/raid_replies.h"

namespace wendle {

struct AccountStatObj;

enum class BossRaidTab { Active = 0, MyRaids = 1, Completed = 2 };

namespace BossRaidRules {

inline constexpr int MaxParticipants = 100;
inline constexpr std::int64_t MillisecondsAbove = 100000000000;

// Raid times come in seconds or milliseconds; anything above 100000000000 is milliseconds.
bool IsMilliseconds(std::int64_t time);
std::int64_t ToUnixSeconds(std::int64_t time);
bool HasReachedClaimTimestamp(const Ref<BossRaidObj>& raid, std::int64_t serverTime);
// The server time `elapsedSeconds` after it was `rendered`, in the unit that it came in.
std::int64_t AdvanceServerTime(std::int64_t rendered, double elapsedSeconds);

std::string FormatRaidTimer(const Ref<BossRaidObj>& raid, std::int64_t serverTime);
std::string FormatRaidTimerForTab(BossRaidTab tab, const Ref<BossRaidObj>& raid, std::int64_t serverTime);
std::string FormatWeeklyResetTimer(std::int64_t resetAt, std::int64_t serverTime);
std::string FormatClaimCountdown(std::int64_t claimTimestamp, std::int64_t serverTime);
std::string FormatDuration(int hours);
std::string FormatWeeklyAttemptSummary(const Ref<AccountStatObj>& stat, int limit);

int NormalizeCapacity(int capacity);
int GetViewRemainingHp(const BossRaidViewObj& view, int maxHealth);

bool IsCleared(const BossRaidViewObj& view);
bool IsTerminal(const BossRaidViewObj& view, std::int64_t serverTime);
bool IsClaimableCompletedRaid(const BossRaidViewObj& view);
bool ShouldShowListClaimButton(BossRaidTab tab, const BossRaidViewObj& view);
bool IsActiveOwnedRaid(const BossRaidViewObj& view, std::int64_t serverTime);
bool CompareByExpiry(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b);
bool CompareByExpiryDescending(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b);
bool CompareCompletedRaids(const Ref<BossRaidViewObj>& a, const Ref<BossRaidViewObj>& b);
std::vector<Ref<BossRaidViewObj>> GetViewsForTab(BossRaidTab tab, const Ref<BossRaidData>& board,
                                                 const Ref<BossRaidData>& mine, std::int64_t serverTime);

// The reply's message, else its error code in words, else the fallback.
std::string GetResponseMessage(const BossRaidResponseBase* reply, const std::string& fallback);
std::string GetParticipantName(const BossRaidParticipantObj& participant);

// Enabled bosses with a key, the first of each key, by sequence, tier and key.
std::vector<Ref<const BossRaidBaseObj>> GetEnabledBosses(const std::vector<Ref<const BossRaidBaseObj>>& bosses);

// The boss's summon stone among the item kinds of its stone type: the one it names by id; else the one kind whose
// "Feature" entry names the boss by key or name; else the only kind of that type. Names and types match in any case.
Ref<const ItemBaseObj> FindSummonStone(const std::vector<Ref<const ItemBaseObj>>& items, const BossRaidBaseObj& boss);

}  // namespace BossRaidRules
}  // namespace wendle
