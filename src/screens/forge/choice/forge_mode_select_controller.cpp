/*
 * Places a small popup over the lobby's forge button, shows it, and hides it again when it is
 * closed or a forge is chosen. The position is worked out anew at each opening, in the local space
 * of the popup's parent, while the nodes it needs are looked up once and kept.
 */
#include "screens/forge/choice/forge_mode_select_controller.h"

#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void ForgeModeSelectController::DisplayForgeModeSelect() {
  PlayClick();
  // Placed before the transition starts, since PlacePopup records the layout to be shown.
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
  // A node that is already set is never searched for again.
  if (!popupContentRect && forgeModeSelectPopupPanel) popupContentRect = forgeModeSelectPopupPanel->FindChild("Popup");
  if (!popupAnchorRect && lobby && lobby->safeArea) popupAnchorRect = lobby->safeArea->FindDescendant("Button_Forge");
  Node* parent = popupContentRect ? popupContentRect->Parent() : nullptr;
  if (!popupContentRect || !popupAnchorRect || !parent) return;
  // Both need a finished layout before their corners are read, or old sizes would be used.
  popupContentRect->LayOutNow();
  popupAnchorRect->LayOutNow();

  // In the parent's own space, where y grows upwards: the popup's bottom edge stands above the button's top edge.
  const auto corners = popupAnchorRect->WorldCorners();
  // Corners 1 and 2 are the top ones; 0 and 2 are opposite.
  const Vec2 topMiddle = parent->ToLocal((corners[1] + corners[2]) / 2);
  const Rect area = parent->LocalRect();
  const auto own = popupContentRect->WorldCorners();
  const Vec2 bottomLeft = parent->ToLocal(own[0]);
  const Vec2 size = parent->ToLocal(own[2]) - bottomLeft;

  // Centred, then kept inside. In a parent from 0 to 1000 with padding 32, a popup 400 wide over x
  // = 100 moves from -100 to 32.
  float left = topMiddle.x - size.x / 2;
  if (left < area.min.x + popupHorizontalPadding) {
    left = area.min.x + popupHorizontalPadding;
  } else if (left > area.max.x - size.x - popupHorizontalPadding) {
    left = area.max.x - size.x - popupHorizontalPadding;
  }
  float bottom = topMiddle.y + popupVerticalSpacing;
  if (bottom < area.min.y + popupVerticalSpacing) {
    bottom = area.min.y + popupVerticalSpacing;
  } else if (bottom > area.max.y - size.y - popupTopPadding) {
    bottom = area.max.y - size.y - popupTopPadding;
  }
  // Moves by the difference, so the pivot does not matter.
  popupContentRect->SetPosition(popupContentRect->Position() + Vec2{left, bottom} - bottomLeft);
  LobbyUiTransitionUtility::CaptureCurrentShownLayout(forgeModeSelectPopupPanel);
}

}  // namespace wendle
