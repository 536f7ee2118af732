// The scouting panel's buttons as the quest guidance looks for them.
#include "base/date_util.h"
#include "data/records/explore/scout_session.h"
#include "engine/nodes/node.h"
#include "engine/ui/fade_group.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "screens/explore/sessions/land_explore_node_controller.h"

namespace wendle {
namespace {

// Turns a missing button, or one hidden itself or through a parent, into null, so guidance gets
// only targets on screen.
Node* IfShown(Node* button) { return button && button->IsActiveInHierarchy() ? button : nullptr; }

// A button without a fade group counts as not pressable.
Node* IfPressable(Node* button, const FadeGroup* group) {
  return IfShown(button) && group && group->interactable ? button : nullptr;
}

}  // namespace

Node* LandExploreController::GetGuidanceEmptyScoutSlotSelectTarget() const {
  return EmptyRow() ? IfShown(EmptyRow()->selectButton) : nullptr;
}

Node* LandExploreController::GetGuidanceScoutButtonTarget() const {
  return EmptyRow() ? IfShown(EmptyRow()->scoutButton) : nullptr;
}

// The first session still counting down decides: if its button is hidden the answer is null, and
// later rows are not tried. With completeDate 1000, a time of 999 matches and 1000 does not.
Node* LandExploreController::GetGuidanceActiveSpeedScoutTarget() const {
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  for (const auto& row : rows_) {
    if (!row || !row->Session()) continue;
    if (row->Session()->explored == 0 && now < row->Session()->completeDate) return IfShown(row->speedScoutButton);
  }
  return nullptr;
}

// Here too the first match decides, even when its button is hidden.
Node* LandExploreController::GetGuidanceContinueExploreTarget() const {
  for (const auto& row : rows_) {
    if (row && row->Session() && row->Session()->explored != 0) return IfShown(row->continueButton);
  }
  return nullptr;
}

// Unlike the two searches above, a row without a pressable button is passed over and the next one
// tried. Within a row, energy comes before plates.
Node* LandExploreController::GetGuidanceExploreButtonTarget() const {
  for (const auto& row : rows_) {
    if (!row || !row->Session() || row->Session()->explored != 0) continue;
    if (Node* explore = IfPressable(row->exploreButton, row->exploreButtonCanvasGroup)) return explore;
    if (Node* plates = IfPressable(row->exploreHonorPlatesButton, row->exploreHonorPlatesButtonCanvasGroup)) {
      return plates;
    }
  }
  return nullptr;
}

// An exploration already started wins over a new one.
Node* LandExploreController::GetGuidanceContinueOrExploreTarget() const {
  Node* target = GetGuidanceContinueExploreTarget();
  return target ? target : GetGuidanceExploreButtonTarget();
}

// This button belongs to the map panel, not to a session row.
Node* LandExploreController::GetGuidanceHarvestButtonTarget() const {
  return landExploreMapController ? IfShown(landExploreMapController->harvestButtonRoot) : nullptr;
}

}  // namespace wendle
