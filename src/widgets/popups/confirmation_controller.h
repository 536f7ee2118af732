// The yes-or-no question before an action that cannot be undone.
#pragma once

#include <string_view>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

class Label;

class ConfirmationController final : public Component {
 public:
  static constexpr std::string_view DEFAULT_TEXT = "ARE YOU SURE?";

  Node* confirmationPanel = nullptr;
  Label* popupText = nullptr;

  // A new question replaces an open one. A callback may ask the next.
  void GetConfirmation(std::string_view textMessage, Callback callbackYes, Callback callbackNo = {});
  void GetConfirmation(Callback callbackYes, Callback callbackNo = {});
  void ConfirmYes() { Answer(callbackYes_); }
  void ConfirmNo() { Answer(callbackNo_); }
  // Calls nothing.
  void HideConfirmationPanel();

  Node* GetGuidanceYesTarget() const;
  bool IsGuidanceVisible() const { return confirmationPanel->IsActiveInHierarchy(); }

 private:
  void Answer(Callback chosen);

  Callback callbackYes_;
  Callback callbackNo_;
};

// "ConfirmationPopup/PopupConfirmation", with "Button_Yes" and "Button_No".
ConfirmationController& BuildConfirmation(Node& parent);

}  // namespace wendle
