/*
 * Draws one stage of the road as cleared, next or locked, and passes a click on it to the map.
 * SetStage must run before the other methods are of use, because it stores the map, the stage and
 * the flags they read.
 */
#include "screens/modes/stage_map/zibo_stage_node_controller.h"

#include "base/format.h"
#include "data/catalogue/bases.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "session/favourites/stage_favourite_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {

void ZiboStageNodeController::SetStage(ZiboStageSelectController& panel, Ref<const ZiboStage> stage, bool locked,
                                       bool isEnd) {
  stageSelectController_ = panel;
  stageRef_ = stage;
  locked_ = locked;
  rightPathVisibleByDefault_ = !isEnd;

  const bool cleared = stage->stageNo <= ZiboSessionHelper::GetAccountStat().OrEmpty().latestStageCleared;
  // With stage 4 as the latest cleared, stage 4 gets the plain picture and stage 5 the current
  // one.
  activeStageImage->SetPath(cleared ? "Map/Node" : "Map/NodeCurrent");
  activeStageText->SetText(FormatNumber(stage->stageNo));
  activeStageRoot->SetActive(!locked);
  lockedStageRoot->SetActive(locked);
  trail->SetActive(locked);
  // This reads the flag for the right path, so it has to follow its assignment above.
  SetRoadVisible(true);
  RefreshFavouriteIcon();
}

void ZiboStageNodeController::SetRoadVisible(bool visible) {
  leftPath->SetActive(visible);
  // The last stage keeps its right half hidden even while the road shows, as nothing follows it.
  rightPath->SetActive(visible && rightPathVisibleByDefault_);
}

void ZiboStageNodeController::RefreshFavouriteIcon() {
  favouriteIconRoot->SetActive(!locked_ && StageFavouriteHelper::IsFavourite(stageRef_->stageNo));
}

void ZiboStageNodeController::SetFocus(bool focused) { activeStageFocus->SetActive(focused); }

void ZiboStageNodeController::SelectStage() {
  PlayClick();
  stageSelectController_->SelectStage(stageRef_);
}

}  // namespace wendle
