/*
 * Runs the stage map: it builds stages and tabs from the account's progress, tracks which of each
 * is in focus, and writes the chosen stage to the session. InitializeStageSelect must come first,
 * because filtering needs a tab in focus and the favourites tab is placed beside the one for all
 * stages. DisplayStageSelect then opens the screen, and clicks come back through SelectStageGroup
 * and SelectStage. Both node maps are keyed by number, a tab's key being its first stage.
 */
#include "screens/modes/stage_map/zibo_stage_select_controller.h"

#include <algorithm>

#include "base/lists.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/stage_popup_controller.h"
#include "screens/modes/stage_map/zibo_stage_group_node_controller.h"
#include "screens/modes/stage_map/zibo_stage_node_controller.h"
#include "session/favourites/stage_favourite_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Held to the catalogue, whatever the server says.
int StagesCleared() {
  // With 100 stages in the catalogue, a reported 120 counts as 100 and a negative number as 0.
  return std::clamp(ZiboSessionHelper::GetAccountStat().OrEmpty().latestStageCleared, 0,
                    ZiboDatabaseHelper::GetMaxStageLevel());
}

}  // namespace

void ZiboStageSelectController::InitializeStageSelect() {
  stageMapContentRoot->DestroyChildren();
  stageGroupMapContentRoot->DestroyChildren();
  // The maps are emptied along with the nodes, so that no entry is left for a destroyed one.
  stageNodeMap_.clear();
  stageGroupNodeMap_.clear();
  StageFavouriteHelper::CleanupUnavailableFavourites();

  const int cleared = StagesCleared();
  const int maxStage = ZiboDatabaseHelper::GetMaxStageLevel();
  CreateStageNodes(cleared, maxStage);
  // The tab is focused directly, since SelectStageGroup would also choose a stage and open the
  // popup. It must happen before FilterByStageGroup, which asks the focused tab what it covers.
  FocusStageGroup(CreateGroup(AllStageGroupId, maxStage, false));
  RefreshFavouriteGroup();
  CreateNumberedGroups(cleared, maxStage);

  FilterByStageGroup();
  RefreshFavouriteButton();
  ForceScrollViewMax();
}

// Up to the next stage to beat, and a locked one beyond it.
void ZiboStageSelectController::CreateStageNodes(int cleared, int maxStage) {
  // With 4 stages cleared, 1 to 5 are open and 6 is locked. With none cleared, 1 is open and 2 is
  // locked.
  const int lockedStage = cleared + 2;
  for (int stageNo = 1; stageNo <= lockedStage; ++stageNo) {
    const Ref<const ZiboStage> stage = ZiboDatabaseHelper::GetZiboStage(stageNo);
    // Numbers the catalogue does not have get no node, so once everything is cleared no locked
    // stage follows.
    if (!stage) continue;
    ZiboStageNodeController& node = stageMapContentRoot->Spawn(BuildStageNode, stageNo);
    node.SetStage(*this, stage, stageNo == lockedStage, stageNo >= maxStage);
    stageNodeMap_[stageNo] = node;
  }
}

// Likewise up to the group of the next stage, and a locked one beyond it.
void ZiboStageSelectController::CreateNumberedGroups(int cleared, int maxStage) {
  // The value serves as the number of stages in one group. Limiting it to the last stage turns 50
  // in a catalogue of 30 into a single group from 1 to 30.
  const int size = std::min(ZiboDatabaseHelper::GetStageGroupCount(), maxStage);
  // A size of zero would keep the loop below from ever advancing.
  if (size <= 0) return;
  for (int start = 1; start <= maxStage; start += size) {
    // With groups of 50 and 49 stages cleared, 51 is locked and the loop ends there. Clearing
    // stage 50 opens 51 and brings 101 as the locked one, if the catalogue reaches that far.
    const bool locked = start > cleared + 1;
    CreateGroup(start, start + size - 1, locked);
    if (locked) break;
  }
}

ZiboStageGroupNodeController& ZiboStageSelectController::CreateGroup(int stageStart, int stageEnd, bool locked) {
  ZiboStageGroupNodeController& group = stageGroupMapContentRoot->Spawn(BuildStageGroupNode);
  group.SetStageGroup(*this, stageStart, stageEnd, false, locked);
  stageGroupNodeMap_[stageStart] = group;
  return group;
}

void ZiboStageSelectController::DisplayStageSelect() {
  PlayClick();
  RemoveCurrentFocusStage();
  StageFavouriteHelper::CleanupUnavailableFavourites();
  RefreshFavouriteGroup();
  RefreshStageFavouriteIcons();
  // Energy may have changed since the count was stored, so the count is passed through the limit
  // again.
  autoRetry->RefreshAutoRetry(ZiboSessionHelper::GetAutoRetry());
  LobbyUiTransitionUtility::Show(stageSelectRoot);
  FocusLatestStage();
}

void ZiboStageSelectController::CloseStageSelect() {
  PlayClick();
  HideStageSelect();
}

void ZiboStageSelectController::HideStageSelect() { LobbyUiTransitionUtility::Hide(stageSelectRoot); }

void ZiboStageSelectController::SelectStageGroup(int stageStart) {
  const auto found = stageGroupNodeMap_.find(stageStart);
  // An unknown or locked tab is ignored before anything is deselected, so the present choice
  // stays.
  if (found == stageGroupNodeMap_.end() || found->second->IsLocked()) return;

  DeselectStageGroup();
  // This also clears the session's stage, so the old tab's choice does not linger if the new tab
  // has none to offer.
  DeselectStage();
  FocusStageGroup(*found->second);
  ForceScrollViewMin();
  // The new tab has to be in focus by now, because the filter reads it.
  FilterByStageGroup();

  if (stageStart == AllStageGroupId) {
    FocusLatestStage();
  } else if (stageStart != FavouriteStageGroupId) {
    // A numbered tab's key is its first stage, so tab 51 chooses stage 51.
    SelectStageNo(stageStart);
  } else if (!SelectFirstFavouriteStage()) {
    // This calls itself just once, since the branch for all stages makes no further call.
    SelectStageGroup(AllStageGroupId);
  }
}

void ZiboStageSelectController::FocusStageGroup(ZiboStageGroupNodeController& group) {
  group.SetSelected(true);
  focusedStageGroupNode_ = group;
}

void ZiboStageSelectController::DeselectStageGroup() {
  if (focusedStageGroupNode_) focusedStageGroupNode_->SetSelected(false);
  focusedStageGroupNode_ = nullptr;
}

// Favourites are no neighbours, so no road joins them.
void ZiboStageSelectController::FilterByStageGroup() {
  const bool favouritesOnly = IsFavouriteGroupSelected();
  const std::vector<int> favourites = StageFavouriteHelper::GetValidFavouriteStageNos();
  for (const auto& [stageNo, node] : stageNodeMap_) {
    // Outside the favourites some tab must be in focus, as it is used here without a check.
    node->GetNode().SetActive(favouritesOnly ? Contains(favourites, stageNo) : focusedStageGroupNode_->Covers(stageNo));
    node->SetRoadVisible(!favouritesOnly);
  }
}

void ZiboStageSelectController::SelectStage(const Ref<const ZiboStage>& stage) {
  if (!stage) return;
  // The old focus goes first, because FocusStage overwrites the handle and the old ring would
  // otherwise stay lit.
  RemoveCurrentFocusStage();
  FocusStage(*stage);
  stagePopup->PopulateStagePopup(*stage);
  stagePopup->DisplayStagePopup();
  RefreshStartButton();
  ZiboSessionHelper::SetZiboStage(stage);
  // The button reads the stage in focus, so this has to come after FocusStage.
  RefreshFavouriteButton();
}

// False means the stage has no node. Nothing has changed then, and the caller can try another.
bool ZiboStageSelectController::SelectStageNo(int stageNo) {
  const auto found = stageNodeMap_.find(stageNo);
  if (found == stageNodeMap_.end()) return false;
  SelectStage(found->second->Stage());
  return true;
}

void ZiboStageSelectController::FocusLatestStage() {
  // After stage 4 this picks 5, and with the whole catalogue cleared it stays on the last stage.
  // The newest stages stand at the far end of the road, hence the scroll.
  if (SelectStageNo(std::min(StagesCleared() + 1, ZiboDatabaseHelper::GetMaxStageLevel()))) ForceScrollViewMax();
}

void ZiboStageSelectController::FocusStage(const ZiboStage& stage) {
  const auto found = stageNodeMap_.find(stage.stageNo);
  if (found == stageNodeMap_.end()) return;
  focusedStageNode_ = found->second;
  focusedStageNode_->SetFocus(true);
}

void ZiboStageSelectController::RemoveCurrentFocusStage() {
  if (focusedStageNode_) focusedStageNode_->SetFocus(false);
  focusedStageNode_ = nullptr;
}

void ZiboStageSelectController::DeselectStage() {
  RemoveCurrentFocusStage();
  stagePopup->HideStagePopup();
  ZiboSessionHelper::SetZiboStage(nullptr);
  RefreshFavouriteButton();
}

int ZiboStageSelectController::FocusedStageNo() const {
  // Stage numbers start at 1, so 0 can stand for no stage.
  return focusedStageNode_ ? focusedStageNode_->Stage()->stageNo : 0;
}

// The road keeps where it was scrolled to when the window changes its shape, which may leave the chosen stage beyond
// the edge of a narrower one.
void ZiboStageSelectController::OnLateUpdate() {
  const float width = scrollView->Viewport().WorldRect().Width();
  // Acting only on a change of width leaves the player's own scrolling alone in all other frames.
  if (width == roadWidth_) return;
  roadWidth_ = width;
  // A stage that is filtered out, or on a closed map, has no visible place to scroll to.
  if (focusedStageNode_ && focusedStageNode_->GetNode().IsActiveInHierarchy()) {
    scrollView->Reveal(focusedStageNode_->GetNode());
  }
}

void ZiboStageSelectController::ForceScrollViewMin() { scrollView->SetHorizontalPosition(0); }

void ZiboStageSelectController::ForceScrollViewMax() { scrollView->SetHorizontalPosition(1); }

// The layout makes the button dim and dead; nothing else ever does.
void ZiboStageSelectController::Refresh() {
  RefreshStartButton();
  autoRetry->RefreshAutoRetry(ZiboSessionHelper::GetAutoRetry());
}

void ZiboStageSelectController::RefreshStartButton() {
  if (!ZiboSessionHelper::GetDefaultTeam().OrEmpty().isValid) return;
  battleButtonCanvasGroup->interactable = true;
  battleButtonCanvasGroup->alpha = 1;
}

void ZiboStageSelectController::InitiateBattle() {
  ziboLobbyController->AttemptInitiateBattle(
      LobbyBusyButtonUtility::Prepare(battleButtonCanvasGroup->GetNode(), "..."));
}

}  // namespace wendle
