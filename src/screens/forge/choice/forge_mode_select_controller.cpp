#include "screens/forge/choice/forge_mode_select_controller.h"

#include <algorithm>

#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void ForgeModeSelectController::DisplayForgeModeSelect() {
  PlayClick();
  PlacePopup();
  LobbyUiTransitionUtility::Show(forgeModeSelectPopupPanel);
}

void ForgeModeSelectController::CloseForgeModeSelect() {
  PlayClick();
  HideForgeModeSelect();
}

void ForgeModeSelectController::HideForgeModeSelect() { LobbyUiTransitionUtility::Hide(forgeModeSelectPopupPanel); }

// Each forge plays its own click as it opens; one that is not attached leaves the popup closed.
void ForgeModeSelectController::Open(Screen forge) {
  HideForgeModeSelect();
  if (lobby->screens.Has(forge)) lobby->screens[forge].Show();
}

void ForgeModeSelectController::PlacePopup() {
  if (!popupContentRect && forgeModeSelectPopupPanel) popupContentRect = forgeModeSelectPopupPanel->FindChild("Popup");
  if (!popupAnchorRect && lobby && lobby->safeArea) popupAnchorRect = lobby->safeArea->FindDescendant("Button_Forge");
  Node* parent = popupContentRect ? popupContentRect->Parent() : nullptr;
  if (!popupContentRect || !popupAnchorRect || !parent) return;

  // In the parent's own space, where y grows downwards: the popup's bottom edge stands above the button's top edge.
  const auto corners = popupAnchorRect->WorldCorners();
  const Vec2 topMiddle = parent->ToLocal((corners[0] + corners[1]) / 2);
  const Rect area = parent->LocalRect();
  const Vec2 size = popupContentRect->Size();

  float left = topMiddle.x - size.x / 2;
  left = std::clamp(left, area.min.x + popupHorizontalPadding,
                    std::max(area.min.x + popupHorizontalPadding, area.max.x - size.x - popupHorizontalPadding));
  float bottom = topMiddle.y - popupVerticalSpacing;
  bottom = std::clamp(bottom, std::min(area.max.y - popupVerticalSpacing, area.min.y + popupTopPadding + size.y),
                      area.max.y - popupVerticalSpacing);
  popupContentRect->Anchor(Align::TopLeft, {left - area.min.x, bottom - size.y - area.min.y});
  LobbyUiTransitionUtility::CaptureCurrentShownLayout(forgeModeSelectPopupPanel);
}

}  // namespace wendle
