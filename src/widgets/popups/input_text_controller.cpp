/*
 * Shows a text field in a popup and hands its text to the stored callback. Both buttons go through
 * Close, which empties the stored answers before one of them runs.
 */
#include "widgets/popups/input_text_controller.h"

#include "engine/ui/text_field.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void InputTextController::GetInputText(std::string_view prepopulatedText, TextCallback callbackYes,
                                       Callback callbackNo) {
  answers_ = {std::move(callbackYes), std::move(callbackNo)};
  PlayClick();
  inputField->SetText(prepopulatedText);
  LobbyUiTransitionUtility::Show(inputTextPanel);
  inputField->Focus();
}

void InputTextController::ConfirmYes() {
  // Copied first, since the callback may open the next question and refill the field while still
  // reading this text.
  const std::string text = inputField->Text();
  Close().callbackYes(text);
}

void InputTextController::ConfirmNo() { Close().callbackNo(); }

void InputTextController::HideInputTextPanel() { LobbyUiTransitionUtility::Hide(inputTextPanel); }

InputTextController::Answers InputTextController::Close() {
  PlayClick();
  HideInputTextPanel();
  // Returned by value, so the callback stays alive through its own call even when it stores new
  // answers.
  return std::exchange(answers_, {});
}

}  // namespace wendle
