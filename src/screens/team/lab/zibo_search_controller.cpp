/*
 * Takes a typed id, asks the server for that creature and opens the details panel on the answer.
 * Craft starts the request under the lab's connecting display; its callback finds the reply in the
 * shared APIHelper, then either shows an error panel or swaps the look-up popup for the details.
 * BuildZiboSearch wires the pointers that all of this relies on, so it comes before any handler
 * runs.
 */
#include "screens/team/lab/zibo_search_controller.h"

#include "api/api_helper.h"
#include "engine/ui/text_field.h"
#include "screens/team/lab/zibo_craft_details_controller.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void ZiboSearchController::Craft() {
  // The id stays text all the way to the request. An empty box ends here, before the connecting
  // display goes up.
  const std::string ziboId = ziboIdInput->Text();
  if (ziboId.empty()) return;
  ziboCraftLabController->DisplayConnecting();
  APIHelper::GetZiboDetail(ziboId, {this, [this] { CheckGetZiboDetailAndDisplay(); }});
}

// A success without the creature cannot be shown, and counts as a failure.
void ZiboSearchController::CheckGetZiboDetailAndDisplay() {
  // The callback brings no argument, so the reply is picked up from the helper's own field.
  const auto reply = APIHelper::Instance().getZiboDetailResponse;
  if (!reply || !reply->IsSuccess() || !reply->data) {
    return ziboCraftLabController->DisplayErrorPanel(FailureMessage(reply), /*isReload=*/false);
  }
  ziboCraftLabController->HideConnecting();
  // Hidden without a click sound, since this follows a reply and not a press; CloseZiboCraftPanel
  // is the one that adds the click.
  HideZiboCraftPanel();
  ziboCraftDetailsController->InitializeZiboWithDefaults(*reply->GetZibo());
  ziboCraftDetailsController->DisplayZiboCraftDetailsPanel();
}

void ZiboSearchController::DisplayZiboCraftPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(ziboCraftPanel);
}

void ZiboSearchController::HideZiboCraftPanel() { LobbyUiTransitionUtility::Hide(ziboCraftPanel); }

void ZiboSearchController::CloseZiboCraftPanel() {
  PlayClick();
  HideZiboCraftPanel();
}

ZiboSearchController& BuildZiboSearch(Node& parent, ZiboCraftLabController& lab, ZiboCraftDetailsController& details) {
  Node& holder = parent.AddChild("ZiboSearch");
  auto& search = holder.Add<ZiboSearchController>();
  search.ziboCraftLabController = &lab;
  search.ziboCraftDetailsController = &details;
  const PanelFrame popup = AddPopup(holder, "ZiboCraftPanel", "Look Up a Zibo",
                                    {.width = 900, .close = HANDLER(search, CloseZiboCraftPanel)});
  search.ziboCraftPanel = &popup.root;
  AddParagraph(popup.body, "Text_Hint", "Any Zibo can be previewed at its highest level, by its number.");
  search.ziboIdInput = &AddInput(popup.body, "Input_ZiboId", "Zibo number").Width(600);
  AddTextButton(AddButtonRow(popup.body), "Button_Craft", "Look Up", Tone::Main, HANDLER(search, Craft),
                "Icons/Search");
  return search;
}

}  // namespace wendle
