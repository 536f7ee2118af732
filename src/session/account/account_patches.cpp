/*
 * Applies the outcome of an accepted action to the wallet, stat and arena records held by
 * AccountCache, and hands obtained items to ItemCache. The public methods mostly pick the fields
 * to change and leave the arithmetic to a few helpers, which skip absent records and saturate
 * instead of overflowing. Three kinds of change are kept apart: balances stop at zero, counters
 * add up, and records only move to a higher value. A reward comes in through
 * UpdateGenericItemResponse and is spread from there over the single-purpose patches.
 */
#include "session/account/account_patches.h"

#include <algorithm>
#include <string>

#include "base/named_enum.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "data/records/account/account_wallet.h"
#include "data/records/enums/item_enums.h"
#include "data/rules/season_helper.h"
#include "session/account/account_cache.h"
#include "session/items/item_cache.h"

namespace wendle {
namespace {

using Stat = AccountStatObj;

// A sum that would pass an int's range stops at its end: a balance or a count is never shown wrapped round to the
// other sign.
template <class Record, class... Fields>
void AddTo(const Ref<Record>& record, int amount, Fields... fields) {
  // Each field is a pointer to an int member, and the fold adds the same amount to every one of
  // them in turn. A count just below the largest int stays at that largest value.
  if (record) (((*record).*fields = SaturatingAdd((*record).*fields, amount)), ...);
}

// A balance that a spending takes past what it holds stops at none: the server spends no more than an account holds,
// so such a reply is damaged, and the next load of the account shows what the server holds.
void AddToBalance(int AccountWalletObj::*balance, int amount) {
  // A balance of 50 with an amount of -80 ends at 0, not at -30.
  if (const auto wallet = AccountCache::GetAccountWallet()) {
    (*wallet).*balance = std::max(0, SaturatingAdd((*wallet).*balance, amount));
  }
}

// Takes any number of stat fields, so one call can move the daily, weekly and season counters
// together. A negative amount is let through and lowers them; CountUp is the variant that refuses
// it.
template <class... Counters>
void Count(int amount, Counters... counters) {
  AddTo(AccountCache::GetAccountStat(), amount, counters...);
}

// For counters that must not fall: zero and negative amounts leave them as they are.
template <class... Counters>
void CountUp(int amount, Counters... counters) {
  if (amount > 0) Count(amount, counters...);
}

// The arena profile holds its own copy of the points beside the stat record, so the point patches
// below call this as well as Count to keep the two in step.
void AddRankingPoints(int amount, int ArenaProfileObj::*points) {
  if (const auto wallet = AccountCache::GetAccountWallet()) AddTo(wallet->ArenaProfile, amount, points);
}

// Keeps the best value seen: with a record of 7, a value of 5 changes nothing and 9 replaces it.
// Zero and negative values are ignored, which lets callers pass 0 for "nothing to record".
void RaiseRecord(int value, int Stat::*record) {
  const auto stat = AccountCache::GetAccountStat();
  if (stat && value > 0) (*stat).*record = std::max((*stat).*record, value);
}

}  // namespace

void AccountPatches::UpdateShardAmount(int deltaAmount) { AddToBalance(&AccountWalletObj::shardAmount, deltaAmount); }

void AccountPatches::UpdateGemAmount(int deltaAmount) { AddToBalance(&AccountWalletObj::gemAmount, deltaAmount); }

// Takes the amount spent as a positive total. Spending 30 adds 30 to each of the three spending
// counters and takes 30 from the balance.
void AccountPatches::UpdateShardSpent(int totalShard) {
  Count(totalShard, &Stat::dailySpendShard, &Stat::weeklySpendShard, &Stat::seasonSpendShard);
  // Subtracting from 0 with saturation flips the sign without the overflow that a plain minus
  // would have on the lowest int.
  UpdateShardAmount(SaturatingSubtract(0, totalShard));
}

void AccountPatches::UpdateGemSpent(int totalGem) {
  Count(totalGem, &Stat::dailySpendGem, &Stat::weeklySpendGem, &Stat::seasonSpendGem);
  UpdateGemAmount(SaturatingSubtract(0, totalGem));
}

void AccountPatches::UpdateGenericItemResponse(const GenericItemResponseData& data) {
  UpdateRewardAmounts(data);
  if (!data.obtainedItems.empty()) ItemCache::UpdateObtainedItems(data.obtainedItems);
}

// Each amount is applied only when it is above zero, so a reward can add to the account but not
// take from it. Item stacks are left to the caller; UpdateGenericItemResponse is the one that
// passes them on.
void AccountPatches::UpdateRewardAmounts(const GenericItemResponseData& data) {
  if (data.shardObtained > 0) UpdateShardAmount(data.shardObtained);
  if (data.gemObtained > 0) UpdateGemAmount(data.gemObtained);
  if (data.energyObtained > 0) UpdateEnergyRestore(data.energyObtained);
  if (data.dojoPointsObtained > 0) UpdateDojoPointsAmount(data.dojoPointsObtained);
  if (data.hunterPointsObtained > 0) UpdateHunterPointsAmount(data.hunterPointsObtained);
  if (data.exploreObtained > 0) UpdateExplorePointsAmount(data.exploreObtained);
  if (data.valorObtained > 0) UpdateValorAmount(data.valorObtained);
  if (data.seasonPointsObtained > 0) UpdateSeasonPointsAmount(data.seasonPointsObtained);
  AccountCache::UpdateObtainedProfileIcons(data.profileIconsObtained);
}

// Energy is stored as the amount used today, not as what is left, so restoring it lowers the daily
// count and GetAvailableEnergy rises in turn. The weekly and season counts keep the full usage.
void AccountPatches::UpdateEnergyRestore(int restoredAmount) {
  const auto stat = AccountCache::GetAccountStat();
  if (!stat) return;
  int& used = stat->dailyEnergyCount;
  // With 30 used, restoring 10 leaves 20 used; restoring 50 leaves 0, so a surplus is not carried
  // as extra energy.
  used = restoredAmount < used ? SaturatingSubtract(used, restoredAmount) : 0;
}

void AccountPatches::UpdateEnergyUsage(int usedAmount) {
  Count(usedAmount, &Stat::dailyEnergyCount, &Stat::weeklyEnergyCount, &Stat::seasonEnergyCount);
}

void AccountPatches::UpdateDojoPointsAmount(int deltaAmount) {
  Count(deltaAmount, &Stat::seasonDojoPoints, &Stat::dojoPoints);
  AddRankingPoints(deltaAmount, &ArenaProfileObj::dojoPoints);
}

void AccountPatches::UpdateHunterPointsAmount(int deltaAmount) {
  Count(deltaAmount, &Stat::seasonHunterPoints, &Stat::hunterPoints);
  AddRankingPoints(deltaAmount, &ArenaProfileObj::hunterPoints);
}

void AccountPatches::UpdateExplorePointsAmount(int deltaAmount) {
  Count(deltaAmount, &Stat::seasonExplorePoints, &Stat::explorePoints);
  AddRankingPoints(deltaAmount, &ArenaProfileObj::explorePoints);
}

// Unlike the other points, valor has a single stat field here, the season one, besides its place
// in the arena profile.
void AccountPatches::UpdateValorAmount(int deltaAmount) {
  Count(deltaAmount, &Stat::seasonValor);
  AddRankingPoints(deltaAmount, &ArenaProfileObj::valorPoints);
}

// The stat record is handed over by reference and SeasonHelper works out the change, so no counter
// is touched here directly.
void AccountPatches::UpdateSeasonPointsAmount(int deltaAmount) {
  if (const auto stat = AccountCache::GetAccountStat()) SeasonHelper::UpdateSeasonPointGained(*stat, deltaAmount);
}

// Raising the daily count is also what lowers GetAvailableExploreCount.
void AccountPatches::UpdateExploreCount(int addedCount) {
  Count(addedCount, &Stat::dailyExploreCount, &Stat::weeklyExploreCount, &Stat::seasonExploreCount);
}

void AccountPatches::UpdateHonorPlateUsage(int usedAmount) {
  Count(usedAmount, &Stat::dailyHonorPlateCount, &Stat::weeklyHonorPlateCount, &Stat::seasonHonorPlateCount);
}

void AccountPatches::UpdateStaminaUsed(int usedAmount) {
  Count(usedAmount, &Stat::dailyStaminaUsed, &Stat::weeklyStaminaUsed, &Stat::seasonStaminaUsed);
}

void AccountPatches::UpdateHeartUsed(int usedAmount) {
  Count(usedAmount, &Stat::dailyHeartUsed, &Stat::weeklyHeartUsed, &Stat::seasonHeartUsed);
}

void AccountPatches::UpdateTilesExplored(int addedCount) {
  Count(addedCount, &Stat::dailyTilesExplored, &Stat::weeklyTilesExplored, &Stat::seasonTilesExplored);
}

void AccountPatches::UpdateScoutCount(int addedCount) {
  CountUp(addedCount, &Stat::scoutCount, &Stat::dailyScoutCount, &Stat::weeklyScoutCount, &Stat::seasonScoutCount);
}

void AccountPatches::UpdateSpeedUpCount(int addedCount) { CountUp(addedCount, &Stat::speedUpCount); }
void AccountPatches::UpdateHarvestCount(int addedCount) { CountUp(addedCount, &Stat::harvestCount); }
void AccountPatches::UpdateMetaCraftCount(int addedCount) { CountUp(addedCount, &Stat::metaCraftCount); }
void AccountPatches::UpdatePrimalChestOpened(int openedCount) { CountUp(openedCount, &Stat::primalChestOpened); }
void AccountPatches::UpdateSalvagePrimalCount(int salvageCount) { CountUp(salvageCount, &Stat::salvagePrimalCount); }
void AccountPatches::UpdateHighestPartLevel(int partLevel) { RaiseRecord(partLevel, &Stat::highestPartLevel); }
void AccountPatches::UpdateHighestPrimalGrade(int primalGrade) { RaiseRecord(primalGrade, &Stat::highestPrimalGrade); }

// An absent item, or one that is not a primal core, gives grade 0, which RaiseRecord ignores, so
// any item may be passed.
void AccountPatches::UpdateHighestPrimalGrade(const Ref<AccountItemObj>& accountItemObj) {
  UpdateHighestPrimalGrade(GetPrimalCoreGrade(accountItemObj));
}

void AccountPatches::UpdateEquippedTeamStats(const Ref<TeamSetupObj>& teamSetupObj) {
  const auto stat = AccountCache::GetAccountStat();
  if (!teamSetupObj || !stat) return;
  // These counts act as flags for having equipped something at least once: they are set to 1 and
  // not cleared when a later team has the slots empty.
  if (HasEquippedId(teamSetupObj->metaIds)) stat->equipMetaCount = 1;
  if (HasEquippedId(teamSetupObj->primalCoreIds)) stat->equipPrimalCount = 1;
}

// Blank pieces and the word "null" in any case mark empty slots. "null, ,12" is true because of
// the 12, while "NULL, null," is false, as is an empty text.
bool AccountPatches::HasEquippedId(std::string_view csvIds) {
  return std::ranges::any_of(Split(csvIds, ','), [](const std::string& piece) {
    return !IsWhiteSpace(piece) && !EqualsIgnoreCase(Trim(piece), "null");
  });
}

bool AccountPatches::IsPrimalCoreAccountItem(const Ref<AccountItemObj>& accountItemObj) {
  if (!accountItemObj) return false;
  // The item's own attached definition is preferred; the catalogue is asked only when there is
  // none. If neither gives one, the item does not count as a primal core.
  const auto kind = accountItemObj->ItemBase
                        ? accountItemObj->ItemBase
                        : ZiboDatabaseHelper::GetItemBaseById(accountItemObj->accountItemItemBaseId);
  return kind && kind->type == EnumName(ItemBaseType::PrimalCore);
}

// 0 stands both for an item that is no primal core and for a core without a "Grade" entry, so
// callers cannot tell the two apart.
int AccountPatches::GetPrimalCoreGrade(const Ref<AccountItemObj>& accountItemObj) {
  if (!IsPrimalCoreAccountItem(accountItemObj)) return 0;
  const auto entry = accountItemObj->FindMetadata("Grade");
  return entry ? entry->ReadGrade() : 0;
}

}  // namespace wendle
