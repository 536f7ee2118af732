// Asks the player for one line of text.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

class TextField;

class InputTextController final : public Component {
 public:
  using TextCallback = CallbackOf<const std::string&>;

  Node* inputTextPanel = nullptr;
  TextField* inputField = nullptr;

  // A new question replaces an open one. A callback may ask the next.
  void GetInputText(std::string_view prepopulatedText, TextCallback callbackYes, Callback callbackNo = {});
  void ConfirmYes();
  void ConfirmNo();
  void HideInputTextPanel();

 private:
  struct Answers {
    TextCallback callbackYes;
    Callback callbackNo;
  };

  Answers Close();

  Answers answers_;
};

// "InputTextPopup", with "Input_Text", "Button_Ok" and "Button_Cancel".
InputTextController& BuildInputText(Node& parent, std::string_view title);

}  // namespace wendle
