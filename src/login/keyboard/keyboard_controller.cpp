/*
 * Appends to and trims the text of the target field, and keeps one case for both the typed
 * characters and the captions of the registered keys.
 */
#include "login/keyboard/keyboard_controller.h"

#include "base/text.h"
#include "base/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace wendle {

// The case is applied here, not in the key: "q" arrives as it is and is added as "Q" while upper
// case is on. Without a target field the press does nothing.
void KeyboardController::Type(std::string_view inputText) {
  if (!targetInputField_) return;
  targetInputField_->SetText(targetInputField_->Text() + (isUpper_ ? ToUpper(inputText) : ToLower(inputText)));
}

void KeyboardController::Backspace() {
  if (targetInputField_) targetInputField_->SetText(WithoutLastCharacter(targetInputField_->Text()));
}

void KeyboardController::SetUpperKeys() {
  isUpper_ = true;
  for (KeyboardButtonController* button : buttons_) button->SetUpper();
}

void KeyboardController::SetLowerKeys() {
  isUpper_ = false;
  for (KeyboardButtonController* button : buttons_) button->SetLower();
}

void KeyboardButtonController::SetUpper() { keyText->SetText(ToUpper(key)); }

void KeyboardButtonController::SetLower() { keyText->SetText(ToLower(key)); }

}  // namespace wendle
