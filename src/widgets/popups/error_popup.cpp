/*
 * Turns a failed reply into words for the player and builds the popup that shows them.
 * FailureWords picks the words, FailureMessage adds a fallback, and NotLoadedMessage puts what
 * could not be loaded in front.
 */
#include "widgets/popups/error_popup.h"

#include "api/core/calls/transfer.h"

#include "widgets/theme/kit.h"

namespace wendle {

std::string FailureWords(const Reply& reply) {
  // A failure on the client's side is recognised from `resultMessage`, so it is tested before that
  // text is passed on as the server's words.
  switch (ClientFailureOf(reply.resultMessage)) {
    case ClientFailure::Unreachable: return UNREACHABLE;
    case ClientFailure::Unreadable: return UNREADABLE_REPLY;
    case ClientFailure::None: break;
  }
  if (!reply.resultMessage.empty()) return reply.resultMessage;
  // The code counts only when the server sent no text; any code but this one gives an empty
  // string.
  return reply.resultCode == ResultCode::SESSION_EXPIRED ? EXPIRED_SESSION : "";
}

std::string FailureMessage(const Reply& reply, std::string_view whenNone) {
  std::string words = FailureWords(reply);
  return words.empty() ? std::string(whenNone) : words;
}

std::string FailureMessage(const Ref<const Reply>& reply, std::string_view whenNone) {
  return reply ? FailureMessage(*reply, whenNone) : std::string(whenNone);
}

namespace {

// `notLoaded` says what could not be loaded, and the reply, if any, why.
std::string NotLoadedMessage(const std::string& notLoaded, const Ref<const Reply>& reply) {
  if (!reply) return notLoaded;
  // An expired session is told without the `notLoaded` sentence in front.
  if (reply->resultCode == ResultCode::SESSION_EXPIRED) return FailureMessage(reply);
  // Tested before the message, so any text in a successful reply is ignored.
  if (reply->IsSuccess()) return notLoaded + " " + UNREADABLE_REPLY;
  switch (ClientFailureOf(reply->resultMessage)) {
    // Shorter than UNREACHABLE, because `notLoaded` has already said what failed.
    case ClientFailure::Unreachable: return notLoaded + " Check your connection and try again.";
    case ClientFailure::Unreadable: return notLoaded + " " + UNREADABLE_REPLY;
    case ClientFailure::None: break;
  }
  const std::string words = FailureWords(*reply);
  // A refusal of "Try later." becomes "Your account could not be loaded. Try later."
  return words.empty() ? notLoaded : notLoaded + " " + words;
}

}  // namespace

std::string AccountNotLoadedMessage(const Ref<const Reply>& reply) {
  return NotLoadedMessage("Your account could not be loaded.", reply);
}

std::string CatalogueNotLoadedMessage(const Ref<const Reply>& reply) {
  return NotLoadedMessage("The game's data could not be loaded.", reply);
}

ErrorPopup AddErrorPopup(Node& parent, Handler close) {
  const PanelFrame popup = AddPopup(parent, "ErrorPanel", "Oops!");

  // A fixed height keeps the buttons on screen, however much the server has to say.
  Node& row = AddPlate(popup.body, "Reason", Plate::Well).Height(200).AsRow({.spacing = 20, .padding = {28, 16}});
  AddIcon(row, "Icon", "Icons/Warning", 112);
  Label& message = AddParagraph(row, "Error_Message").Flex();

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Ok", "OK", Tone::Other, std::move(close));
  // The message starts without text; the caller sets it through these references, which last as
  // long as the popup's nodes.
  return {popup.root, message, buttons};
}

}  // namespace wendle
