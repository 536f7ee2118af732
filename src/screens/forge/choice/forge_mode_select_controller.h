// The small popup over the lobby's forge button that offers the five forges.
#pragma once

#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class ZiboLobbyController;

class ForgeModeSelectController final : public Component, public LobbyScreen {
 public:
  static constexpr float POPUP_VERTICAL_SPACING = 24;
  static constexpr float POPUP_HORIZONTAL_PADDING = 32;
  static constexpr float POPUP_TOP_PADDING = 24;

  ZiboLobbyController* lobby = nullptr;
  Node* forgeModeSelectPopupPanel = nullptr;
  // Found on first use when the layout leaves them unset.
  Node* popupContentRect = nullptr;
  Node* popupAnchorRect = nullptr;
  float popupVerticalSpacing = POPUP_VERTICAL_SPACING;
  float popupHorizontalPadding = POPUP_HORIZONTAL_PADDING;
  float popupTopPadding = POPUP_TOP_PADDING;

  Node* Panel() const override { return forgeModeSelectPopupPanel; }
  void Show() override { DisplayForgeModeSelect(); }
  void Hide() override { HideForgeModeSelect(); }

  void DisplayForgeModeSelect();
  void CloseForgeModeSelect();
  void HideForgeModeSelect();

  void DisplayMetaForge() { Open(Screen::MetaForge); }
  void DisplayPrimalForge() { Open(Screen::PrimalForge); }
  void DisplayManaForge() { Open(Screen::ManaForge); }
  void DisplaySpiritForge() { Open(Screen::SpiritForge); }
  void DisplayScrollForge() { Open(Screen::ScrollForge); }

  // Just above the anchor, inside the parent's area. Leaves it where it is without a content or an anchor.
  void PlacePopup();

 private:
  void Open(Screen forge);
};

// "ForgeModeSelectPanel", with "ButtonMeta", "ButtonPrimal", "ButtonMana", "ButtonSpirit" and "ButtonScroll".
ForgeModeSelectController& BuildForgeModeSelect(ZiboLobbyController& lobby);

}  // namespace wendle
