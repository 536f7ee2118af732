// The stage map's favourites: their stars, and the tab that exists only while there are any.
#include "base/format.h"
#include "engine/nodes/node.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/zibo_stage_group_node_controller.h"
#include "screens/modes/stage_map/zibo_stage_node_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "session/favourites/stage_favourite_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {

void ZiboStageSelectController::ToggleFavouriteSelectedStage() {
  PlayClick();
  // This is 0 while no stage is in focus.
  const int stageNo = FocusedStageNo();
  if (StageFavouriteHelper::IsStageUnlocked(stageNo)) {
    const bool wasFavourite = StageFavouriteHelper::IsFavourite(stageNo);
    if (StageFavouriteHelper::TrySetFavourite(stageNo, !wasFavourite)) {
      // If that was the last favourite, this call removes the tab and moves the selection to all
      // stages, so the check below no longer holds and nothing is chosen twice.
      OnFavouritesChanged();
      // The chosen stage has just left this tab, which therefore chooses anew.
      if (wasFavourite && IsFavouriteGroupSelected()) SelectStageGroup(FavouriteStageGroupId);
    } else {
      DisplayFavouriteLimitReachedMessage();
    }
  }
  RefreshFavouriteButton();
}

bool ZiboStageSelectController::IsFavouriteGroupSelected() const {
  return focusedStageGroupNode_ && focusedStageGroupNode_->IsFavouriteGroup();
}

// Favourites without a node on the map are passed over. False means none could be chosen, and
// SelectStageGroup then falls back to all stages.
bool ZiboStageSelectController::SelectFirstFavouriteStage() {
  for (const int stageNo : StageFavouriteHelper::GetValidFavouriteStageNos()) {
    if (SelectStageNo(stageNo)) return true;
  }
  return false;
}

// The tab comes first, because removing it can change which tab is in focus, and the filter reads
// that.
void ZiboStageSelectController::OnFavouritesChanged() {
  RefreshFavouriteGroup();
  RefreshStageFavouriteIcons();
  FilterByStageGroup();
}

void ZiboStageSelectController::RefreshFavouriteGroup() {
  const bool wanted = StageFavouriteHelper::GetValidFavouriteCount() > 0;
  // Only the change between none and some matters: going from two favourites to three leaves the
  // tab and its selection alone.
  if (wanted == stageGroupNodeMap_.contains(FavouriteStageGroupId)) return;
  wanted ? CreateFavouriteGroup() : RemoveFavouriteGroup();
}

void ZiboStageSelectController::CreateFavouriteGroup() {
  // The tab for all stages must already exist, or at() throws. Taking its place plus one puts the
  // favourites second even when numbered tabs already stand in the row.
  const int afterAllStages = stageGroupNodeMap_.at(AllStageGroupId)->GetNode().SiblingIndex() + 1;
  CreateGroup(FavouriteStageGroupId, FavouriteStageGroupId, false).GetNode().SetSiblingIndex(afterAllStages);
}

void ZiboStageSelectController::RemoveFavouriteGroup() {
  // The selection must move while the tab still exists, since SelectStageGroup first deselects the
  // tab in focus. Destroying it earlier would leave that step with a dead node.
  if (IsFavouriteGroupSelected()) SelectStageGroup(AllStageGroupId);
  stageGroupNodeMap_.at(FavouriteStageGroupId)->GetNode().Destroy();
  stageGroupNodeMap_.erase(FavouriteStageGroupId);
}

void ZiboStageSelectController::RefreshStageFavouriteIcons() {
  for (const auto& [stageNo, node] : stageNodeMap_) node->RefreshFavouriteIcon();
}

// It reads the stage in focus, so callers change the focus first. A stage that is not unlocked
// hides the whole button, whichever star is set.
void ZiboStageSelectController::RefreshFavouriteButton() {
  const bool favourite = StageFavouriteHelper::IsFavourite(FocusedStageNo());
  favouriteButtonRoot->SetActive(StageFavouriteHelper::IsStageUnlocked(FocusedStageNo()));
  starOnRoot->SetActive(favourite);
  starOffRoot->SetActive(!favourite);
}

void ZiboStageSelectController::DisplayFavouriteLimitReachedMessage() {
  ziboLobbyController->DisplayMessagePanel(
      "Unavailable", Format("You can only favourite up to {0} stages.", StageFavouriteHelper::GetMaxFavouriteCount()));
}

}  // namespace wendle
