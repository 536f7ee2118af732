/*
 * Keeps the roster's entries apart from the cards that show them. An entry holds the creature and
 * whether it can be picked, and passes clicks on to the editor; a card is bound to a position and
 * can be bound again to another. The state for the detail view is built when it is first asked
 * for.
 */
#include "screens/team/editor/zibo_selection_controller.h"

#include "engine/ui/button.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/editor/preview_copy.h"
#include "widgets/cards/zibo_card.h"
#include "widgets/theme/theme.h"

namespace wendle {

ZiboSelectionController::ZiboSelectionController(EditTeamController& owner, Ref<Zibo> zibo, int rosterPosition)
    : editTeamController_(&owner), ziboIndex_(rosterPosition) {
  RefreshZibo(std::move(zibo));
}

// Dropping the state makes the next GetZiboState copy the new record; otherwise the detail view
// would show the old one.
void ZiboSelectionController::RefreshZibo(Ref<Zibo> zibo) {
  ziboRef_ = std::move(zibo);
  ziboStateRef_ = nullptr;
}

// Const to callers, though the first call fills the mutable state. The returned reference is to
// the member itself, which RefreshZibo resets.
const Ref<ZiboState>& ZiboSelectionController::GetZiboState() const {
  if (!ziboStateRef_) {
    ziboStateRef_ = MakeRef<ZiboState>();
    ziboStateRef_->zibo = PreviewCopy(ziboRef_);
    ziboStateRef_->hasZibo = ziboRef_ != nullptr;
    ziboStateRef_->ziboIndex = ziboIndex_;
  }
  return ziboStateRef_;
}

void ZiboSelectionController::SelectCharacter() {
  if (!selectable_) return;
  PlayClick();
  editTeamController_->SelectZibo(ziboRef_, ziboIndex_, true);
}

void ZiboSelectionController::ViewDetail() {
  PlayClick();
  // Details open for a creature that cannot be selected too; the editor is told which case it is.
  editTeamController_->OpenZiboDetailSelection(GetZiboState(), selectable_);
}

void RosterCardView::Bind(EditTeamController& editor, int rosterPosition) {
  const auto& roster = editor.GetRoster();
  // A position outside the roster empties the card and leaves its buttons as they were.
  if (rosterPosition < 0 || rosterPosition >= static_cast<int>(roster.size())) {
    card->SetZibo(nullptr);
    return;
  }
  ZiboSelectionController& entry = *roster[static_cast<std::size_t>(rosterPosition)];
  card->SetZibo(entry.GetZibo());
  rootButton->SetInteractable(entry.IsSelectable());
  // The entry is looked up at the click and not captured, because the roster may have been rebuilt
  // or become shorter since the bind. A negative position was ruled out above.
  rootButton->SetListener({&editor, [&editor, rosterPosition] {
                             const auto& entries = editor.GetRoster();
                             if (rosterPosition < static_cast<int>(entries.size()))
                               entries[static_cast<std::size_t>(rosterPosition)]->SelectCharacter();
                           }});
  detailButton->SetListener({&editor, [&editor, rosterPosition] {
                               const auto& entries = editor.GetRoster();
                               if (rosterPosition < static_cast<int>(entries.size()))
                                 entries[static_cast<std::size_t>(rosterPosition)]->ViewDetail();
                             }});
}

}  // namespace wendle
