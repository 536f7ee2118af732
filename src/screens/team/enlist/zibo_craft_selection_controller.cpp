/*
 * Turns presses on a creature's card into calls on the enlisting controller, passing the card's
 * position on the page. The card never changes its own mark on a press: the owner edits the list
 * and calls SetSelected to show the result.
 */
#include "screens/team/enlist/zibo_craft_selection_controller.h"

#include "engine/ui/clip_mask.h"
#include "screens/team/enlist/enlist_zibo_controller.h"
#include "widgets/cards/zibo_card.h"
#include "widgets/theme/kit.h"

namespace wendle {

// Needs card and selectedFrame already wired, as BuildZiboCraftSelection does. Until this has run
// there is no owner, and a press plays the click and does nothing more.
void ZiboCraftSelectionController::SetZibo(EnlistZiboController& owner, const Ref<Zibo>& zibo, int position,
                                           bool selected) {
  enlistZiboController_ = &owner;
  ziboRef_ = zibo;
  ziboIndex_ = position;
  SetSelected(selected);
  card->SetZibo(zibo);
}

void ZiboCraftSelectionController::SetSelected(bool selected) {
  selected_ = selected;
  selectedFrame->SetActive(selected);
}

void ZiboCraftSelectionController::SelectZibo() {
  PlayClick();
  if (!enlistZiboController_) return;
  selected_ ? enlistZiboController_->DelistZibo(ziboIndex_) : enlistZiboController_->EnlistZibo(ziboIndex_);
}

void ZiboCraftSelectionController::ViewDetail() {
  PlayClick();
  if (enlistZiboController_) enlistZiboController_->OpenZiboDetailByIndex(ziboIndex_);
}

ZiboCraftSelectionController& BuildZiboCraftSelection(Node& parent) {
  Node& root = parent.AddChild("ZiboCraftSelection");
  auto& selection = root.Add<ZiboCraftSelectionController>();
  Button& button = AddButton(root, "Button_Select", HANDLER(selection, SelectZibo));
  button.Stretch();
  selection.card = &AddZiboCard(button, "Card", {200, 232});
  // The figure stands tall, and stays within its card.
  selection.card->GetNode().Stretch().Add<ClipMask>();
  selection.selectedFrame = &AddPlate(button, "Selected", Plate::SelectionGold).Stretch(-8).GetNode();
  // The check and the detail button sit on the card's top corners, clear of its class icon, level and spirit grade.
  AddIcon(*selection.selectedFrame, "Check", "Icons/Check", 44).Anchor(Align::TopLeft, {-22, 22});
  // Added to the root rather than to the select button, so that opening the preview does not also
  // toggle the creature.
  AddIconButton(root, "Button_Detail", "Icons/Info", Tone::Other, HANDLER(selection, ViewDetail), 50)
      .Anchor(Align::TopRight, {-4, -4});
  return selection;
}

}  // namespace wendle
