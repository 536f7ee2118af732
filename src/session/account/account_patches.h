// Changes to the cached currencies and counters after the server has accepted an action, so that the account need
// not be loaded again. A patch passes over whichever record of the account is absent.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/team/team_setup.h"

namespace wendle {

struct AccountPatches {
  static void UpdateShardAmount(int deltaAmount);
  static void UpdateGemAmount(int deltaAmount);
  static void UpdateShardSpent(int totalShard);
  static void UpdateGemSpent(int totalGem);

  // A whole reward, and the same without its item stacks.
  static void UpdateGenericItemResponse(const GenericItemResponseData& data);
  static void UpdateRewardAmounts(const GenericItemResponseData& data);

  static void UpdateEnergyRestore(int restoredAmount);
  static void UpdateEnergyUsage(int usedAmount);
  static void UpdateDojoPointsAmount(int deltaAmount);
  static void UpdateHunterPointsAmount(int deltaAmount);
  static void UpdateExplorePointsAmount(int deltaAmount);
  static void UpdateValorAmount(int deltaAmount);
  static void UpdateSeasonPointsAmount(int deltaAmount);
  static void UpdateExploreCount(int addedCount);
  static void UpdateHonorPlateUsage(int usedAmount);
  static void UpdateStaminaUsed(int usedAmount);
  static void UpdateHeartUsed(int usedAmount);
  static void UpdateTilesExplored(int addedCount);

  // These only ever count up.
  static void UpdateScoutCount(int addedCount);
  static void UpdateSpeedUpCount(int addedCount);
  static void UpdateHarvestCount(int addedCount);
  static void UpdateMetaCraftCount(int addedCount);
  static void UpdatePrimalChestOpened(int openedCount);
  static void UpdateSalvagePrimalCount(int salvageCount);
  static void UpdateHighestPartLevel(int partLevel);
  static void UpdateHighestPrimalGrade(int primalGrade);
  static void UpdateHighestPrimalGrade(const Ref<AccountItemObj>& accountItemObj);
  static void UpdateEquippedTeamStats(const Ref<TeamSetupObj>& teamSetupObj);

  static bool HasEquippedId(std::string_view csvIds);
  static bool IsPrimalCoreAccountItem(const Ref<AccountItemObj>& accountItemObj);
  static int GetPrimalCoreGrade(const Ref<AccountItemObj>& accountItemObj);
};

}  // namespace wendle
