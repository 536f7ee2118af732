/*
 * Builds the confirmation popup and binds its two buttons to a new ConfirmationController.
 */
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

ConfirmationController& BuildConfirmation(Node& parent) {
  Node& root = parent.AddChild("Confirmation");
  // The controller sits on the outer node, so hiding the panel beneath leaves it active.
  auto& confirmation = root.Add<ConfirmationController>();

  const PanelFrame popup = AddPopup(root, "ConfirmationPopup", "Confirm", {.frameName = "PopupConfirmation"});
  // The controller follows both pointers unchecked, so they must be set before the first question.
  confirmation.confirmationPanel = &popup.root;
  confirmation.popupText = &AddParagraph(popup.body, "Text_Question");

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_No", "No", Tone::Quiet, HANDLER(confirmation, ConfirmNo));
  AddTextButton(buttons, "Button_Yes", "Yes", Tone::Confirm, HANDLER(confirmation, ConfirmYes));
  return confirmation;
}

}  // namespace wendle
