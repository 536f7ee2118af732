#include "widgets/popups/error_popup.h"

#include "widgets/theme/kit.h"

namespace wendle {

std::string FailureMessage(const Ref<const Reply>& reply) {
  return reply && !reply->resultMessage.empty() ? reply->resultMessage : UNKNOWN_FAILURE;
}

ErrorPopup AddErrorPopup(Node& parent, Handler close) {
  const PanelFrame popup = AddPopup(parent, "ErrorPanel", "Oops!");

  // A fixed height keeps the buttons on screen, however much the server has to say.
  Node& row = AddPlate(popup.body, "Reason", Plate::Well).Height(200).AsRow({.spacing = 20, .padding = {28, 16}});
  AddIcon(row, "Icon", "Icons/Warning", 112);
  Label& message = AddParagraph(row, "Error_Message").Flex();

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Ok", "OK", Tone::Other, std::move(close));
  return {popup.root, message, buttons};
}

}  // namespace wendle
