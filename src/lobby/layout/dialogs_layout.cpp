
/*
 * Builds the popups for waiting, messages, errors and the request for a rating, and leaves
 * pointers to their changing parts on the lobby. The lobby later fills in the texts and shows or
 * hides the panels through those pointers, so these functions have to run before the first message
 * or error.
 */
#include "engine/motion/animator.h"
#include "lobby/layout/sections.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

void AddConnecting(Node& parent, ZiboLobbyController& lobby) {
  const PanelFrame popup = AddPopup(parent, "ConnectingPanel", "", {.width = 720, .frameName = "PopupConnecting"});
  Node& spinner = AddSpinner(popup.body, "Spinner", 128);
  // The overlay gets the root, the spinner's animator, the title and the paragraph, and so needs
  // no lookup by name later.
  lobby.requestFeedback->ConfigureOverlay(popup.root, *spinner.Get<Animator>(), popup.title,
                                          AddParagraph(popup.body, "Error_Message"));
}

void AddMessage(Node& parent, ZiboLobbyController& lobby) {
  const PanelFrame popup = AddPopup(parent, "MessagePanel", "");
  lobby.messagePanel = &popup.root;
  // Title and text are built empty; whoever shows the panel has to set both, or the previous
  // message's words remain.
  lobby.messageTitleText = &popup.title;
  lobby.messageText = &AddParagraph(popup.body, "Text_Message");
  AddTextButton(AddButtonRow(popup.body), "Button_Ok", "OK", Tone::Other, HANDLER(lobby, HideMessagePanel));
}

void AddError(Node& parent, ZiboLobbyController& lobby) {
  const ErrorPopup popup = AddErrorPopup(parent, HANDLER(lobby, HideErrorPanel));
  lobby.errorPanel = &popup.root;
  lobby.errorText = &popup.message;
  // Keeps the button's node, not the button, so that the lobby can show or hide it as a whole.
  lobby.enlistButton =
      &AddTextButton(popup.buttons, "Button_Enlist", "Enlist", Tone::Main, HANDLER(lobby, OpenEnlistZibo)).GetNode();
  // Moves Enlist ahead of the buttons that the error popup brought along.
  lobby.enlistButton->SetSiblingIndex(0);
}

}  // namespace

void AddVotePopup(Node& parent, ZiboLobbyController& lobby) {
  constexpr int STARS = 5;
  // The closing cross has its own handler, separate from that of No Thanks.
  const PanelFrame popup =
      AddPopup(parent, "VoteUsPanel", "Enjoying Wendle?", {.close = HANDLER(lobby, CloseVoteUsPanel)});
  lobby.voteUsPanel = &popup.root;

  Node& stars = AddRow(popup.body, "Stars", {.spacing = 8, .align = Align::Center});
  // The stars are plain pictures without handlers; rating goes through the Rate Now button.
  for (int star = 0; star < STARS; ++star) AddIcon(stars, "Star", "Icons/StarOn", 104);
  AddParagraph(popup.body, "Text_Message", "A rating helps other players find us.");

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Later", "No Thanks", Tone::Quiet, HANDLER(lobby, VoteLater));
  AddTextButton(buttons, "Button_Vote", "Rate Now", Tone::Main, HANDLER(lobby, VoteNow));
}

void AddStatusPopups(Node& parent, ZiboLobbyController& lobby) {
  AddConnecting(parent, lobby);
  AddMessage(parent, lobby);
  AddError(parent, lobby);
}

}  // namespace wendle
