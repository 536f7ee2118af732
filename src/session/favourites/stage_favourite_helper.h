// The story stages that the player has starred. Only unlocked stages count, in ascending order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

struct StageFavouriteHelper {
  static int GetMaxFavouriteCount();
  static std::string GetPreferencesKey();
  static std::vector<int> ParseFavouriteStageNos(std::string_view rawFavouriteStageNos);
  // As stored, locked stages included.
  static std::vector<int> GetFavouriteStageNos();

  static std::vector<int> GetSanitizedFavouriteStageNos(bool persistChanges, std::string_view persistReason);
  static std::vector<int> GetValidFavouriteStageNos();
  static int GetValidFavouriteCount();
  static std::vector<int> CleanupUnavailableFavourites();

  static bool IsFavourite(int stageNo);
  // False when the stage is locked or the list is full.
  static bool TrySetFavourite(int stageNo, bool isFavourite);

  static bool IsStageUnlocked(int stageNo);
  static int GetUnlockedStageLimit(int maxStage);

  static void SaveFavouriteStageNos(const std::vector<int>& favouriteStageNos, std::string_view reason);
  static bool IsFavouriteListChanged(const std::vector<int>& previousFavouriteStageNos,
                                     const std::vector<int>& newFavouriteStageNos);
};

}  // namespace wendle
