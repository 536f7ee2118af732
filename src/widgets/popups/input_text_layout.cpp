/*
 * Builds the text popup under the caller's title and binds its field and buttons to a new
 * InputTextController.
 */
#include "widgets/popups/input_text_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

InputTextController& BuildInputText(Node& parent, std::string_view title) {
  Node& root = parent.AddChild("InputText");
  // On the outer node, so hiding the panel does not deactivate the controller.
  auto& input = root.Add<InputTextController>();

  const PanelFrame popup = AddPopup(root, "InputTextPopup", title);
  input.inputTextPanel = &popup.root;
  // GetInputText uses the field unchecked, so it must be set by then.
  input.inputField = &AddInput(popup.body, "Input_Text");

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Cancel", "Cancel", Tone::Quiet, HANDLER(input, ConfirmNo));
  AddTextButton(buttons, "Button_Ok", "OK", Tone::Confirm, HANDLER(input, ConfirmYes));
  return input;
}

}  // namespace wendle
