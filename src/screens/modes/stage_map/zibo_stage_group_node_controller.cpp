/*
 * Keeps the range and state of one tab, draws them, and reports a click to the map by the tab's
 * first stage, which is its key there. SetStageGroup must come first, as it supplies the map and
 * the range.
 */
#include "screens/modes/stage_map/zibo_stage_group_node_controller.h"

#include "base/format.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"

namespace wendle {

void ZiboStageGroupNodeController::SetStageGroup(ZiboStageSelectController& panel, int stageStart, int stageEnd,
                                                 bool selected, bool locked) {
  stageSelectController_ = panel;
  stageStart_ = stageStart;
  stageEnd_ = stageEnd;
  selected_ = selected;
  locked_ = locked;
  RefreshLabel();
  RefreshState();
}

void ZiboStageGroupNodeController::SetSelected(bool selected) {
  selected_ = selected;
  RefreshState();
}

void ZiboStageGroupNodeController::SelectStageGroup() {
  PlayClick();
  stageSelectController_->SelectStageGroup(stageStart_);
}

void ZiboStageGroupNodeController::RefreshLabel() {
  const std::string label = IsFavouriteGroup() ? "FAV" : stageStart_ == 0 ? "ALL" : FormatNumber(stageStart_);
  // The favourites' text is set although RefreshState hides it behind the star, because the same
  // label also names the node.
  activeStageText->SetText(label);
  GetNode().SetName("Tab_" + label);
}

void ZiboStageGroupNodeController::RefreshState() {
  // Exactly one of star, text and lock shows, and the lock wins over the others.
  favouriteIconRoot->SetActive(!locked_ && IsFavouriteGroup());
  activeStageText->SetActive(!locked_ && !IsFavouriteGroup());
  activeStageLock->SetActive(locked_);
  tab->SetInteractable(!locked_);
  SetTabSelected(*tab, selected_ && !locked_);
}

}  // namespace wendle
