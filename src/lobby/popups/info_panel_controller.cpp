/*
 * Shows a popup with one picture that is loaded on request, or a notice when the load yields an
 * empty path. Each display and each hiding goes through `Clear`, which raises `showing_` and so
 * disowns a load still under way. The hub's request under `LOAD_KEY` runs from the display until
 * the picture arrives or `Clear` ends it.
 */
#include "lobby/popups/info_panel_controller.h"

#include "engine/nodes/node.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/resource_helper.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr std::string_view LOAD_KEY = "info-panel.load";

}  // namespace

void InfoPanelController::DisplayInfoPanel(const std::string& resourceName) {
  PlayClick();
  Clear();
  static_cast<void>(lobby->BeginPanelRefreshRequest(LOAD_KEY, panelBusyTarget));  // `Clear` has freed the key.
  infoPanelPopup->IsActiveSelf() ? LobbyUiTransitionUtility::ShowImmediate(infoPanelPopup)
                                 : LobbyUiTransitionUtility::Show(infoPanelPopup);

  // If A is asked for as showing 1 and B as showing 2, A's late answer compares 1 with 2 and is
  // dropped, so it neither replaces B's picture nor ends B's request.
  const auto populate = [this, showing = showing_](const std::string& sprite) {
    if (showing == showing_) PopulateInfoImage(sprite);
  };
  ResourceHelper::LoadResourceSprite(resourceName, {this, populate});
}

void InfoPanelController::CloseInfoPanel() {
  PlayClick();
  HideInfoPanel();
}

void InfoPanelController::HideInfoPanel() {
  Clear();
  LobbyUiTransitionUtility::Hide(infoPanelPopup);
}

void InfoPanelController::SetLoading(bool loading) { panelBusyTarget->SetBusy(loading); }

void InfoPanelController::PopulateInfoImage(const std::string& sprite) {
  infoImage->SetPath(sprite);
  failureNotice->SetActive(sprite.empty());
  // Ended as a success even for an empty path, since the notice in the popup already tells of the
  // failure.
  lobby->EndRequest(LOAD_KEY, true);
}

void InfoPanelController::Clear() {
  ++showing_;
  infoImage->SetPath("");
  failureNotice->SetActive(false);
  lobby->EndRequest(LOAD_KEY, true);
}

}  // namespace wendle
