/*
 * Keeps the starred stage numbers in the preferences through FavouriteStore and checks them
 * against the player's progress. Reads go from stored text to numbers, then through
 * GetSanitizedFavouriteStageNos, which filters, sorts and trims them. Cleanup and TrySetFavourite
 * also write the sanitized list back.
 */
#include "session/favourites/stage_favourite_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/account/account_cache.h"
#include "session/favourites/favourite_store.h"

namespace wendle {
namespace {

constexpr FavouriteStore STORE{"StageFavouriteHelper", "STAGE_FAVOURITES"};

}  // namespace

int StageFavouriteHelper::GetMaxFavouriteCount() { return FavouriteStore::MAX_COUNT; }

std::string StageFavouriteHelper::GetPreferencesKey() { return STORE.Key(); }

std::vector<int> StageFavouriteHelper::ParseFavouriteStageNos(std::string_view rawFavouriteStageNos) {
  std::vector<int> stages;
  for (const std::string& entry : FavouriteStore::Parse(rawFavouriteStageNos)) {
    // Text that is not a number becomes 0 and is dropped by the test below. The store has removed
    // equal texts, but duplicates are checked again by number.
    const int stageNo = ParseInt(entry).value_or(0);
    if (stageNo > 0 && !Contains(stages, stageNo)) stages.push_back(stageNo);
  }
  return stages;
}

std::vector<int> StageFavouriteHelper::GetFavouriteStageNos() { return ParseFavouriteStageNos(STORE.Read()); }

std::vector<int> StageFavouriteHelper::GetSanitizedFavouriteStageNos(bool persistChanges,
                                                                     std::string_view persistReason) {
  const std::vector<int> previous = GetFavouriteStageNos();
  std::vector<int> kept = Filtered(previous, IsStageUnlocked);
  // Sorting before the trim means that the lowest 20 stage numbers are kept, whatever order they
  // were stored in.
  std::ranges::sort(kept);
  if (kept.size() > FavouriteStore::MAX_COUNT) kept.resize(FavouriteStore::MAX_COUNT);
  // The comparison includes order, so a stored 5,3 counts as changed and is written back as 3,5.
  if (persistChanges && IsFavouriteListChanged(previous, kept)) {
    const int maxStage = ZiboDatabaseHelper::GetMaxStageLevel();
    SaveFavouriteStageNos(kept, fmt::format("{}:maxStage={}:unlockedStageLimit={}", persistReason, maxStage,
                                            GetUnlockedStageLimit(maxStage)));
  }
  return kept;
}

std::vector<int> StageFavouriteHelper::GetValidFavouriteStageNos() { return GetSanitizedFavouriteStageNos(false, ""); }

int StageFavouriteHelper::GetValidFavouriteCount() { return static_cast<int>(GetValidFavouriteStageNos().size()); }

std::vector<int> StageFavouriteHelper::CleanupUnavailableFavourites() {
  return GetSanitizedFavouriteStageNos(true, FavouriteStore::CLEANUP_REASON);
}

bool StageFavouriteHelper::IsFavourite(int stageNo) { return Contains(GetValidFavouriteStageNos(), stageNo); }

bool StageFavouriteHelper::TrySetFavourite(int stageNo, bool isFavourite) {
  if (stageNo <= 0) return false;
  // This may write to the preferences even when the call then returns false, because stored stages
  // that are locked are removed first.
  std::vector<int> stages = GetSanitizedFavouriteStageNos(true, "TrySetFavourite:PreSanitize");
  // Erased before the limit is tested, so starring a stage again in a full list succeeds.
  // Unstarring returns true even if the stage was not in the list.
  std::erase(stages, stageNo);
  if (isFavourite) {
    if (!IsStageUnlocked(stageNo) || stages.size() >= FavouriteStore::MAX_COUNT) return false;
    // Inserting at the upper bound keeps the ascending order: 4 goes between 3 and 5.
    stages.insert(std::ranges::upper_bound(stages, stageNo), stageNo);
  }
  SaveFavouriteStageNos(stages, FavouriteStore::ChangeReason("TrySetFavourite", std::to_string(stageNo), isFavourite));
  return true;
}

// Being within the limit is not enough: the catalogue must also have a record for that number.
bool StageFavouriteHelper::IsStageUnlocked(int stageNo) {
  return stageNo > 0 && stageNo <= GetUnlockedStageLimit(ZiboDatabaseHelper::GetMaxStageLevel()) &&
         ZiboDatabaseHelper::GetZiboStage(stageNo);
}

// The limit is one past the latest cleared stage, capped at maxStage: with a maxStage of 10, 7
// cleared gives 8 and 10 cleared gives 10. Without an account stat it is 0, so no stage counts as
// unlocked.
int StageFavouriteHelper::GetUnlockedStageLimit(int maxStage) {
  const auto stat = AccountCache::GetAccountStat();
  if (!stat) return 0;
  return std::max(0, stat->latestStageCleared < maxStage ? stat->latestStageCleared + 1 : maxStage);
}

void StageFavouriteHelper::SaveFavouriteStageNos(const std::vector<int>& favouriteStageNos, std::string_view reason) {
  std::vector<std::string> entries;
  for (const int stageNo : favouriteStageNos) entries.push_back(std::to_string(stageNo));
  STORE.Save(entries, reason);
}

bool StageFavouriteHelper::IsFavouriteListChanged(const std::vector<int>& previousFavouriteStageNos,
                                                  const std::vector<int>& newFavouriteStageNos) {
  return previousFavouriteStageNos != newFavouriteStageNos;
}

}  // namespace wendle
