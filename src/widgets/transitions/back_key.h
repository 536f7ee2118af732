// Escape does what a phone's back button does: it presses the topmost shown button that closes or backs out of
// something, else the OK of a popup that has no other way out, and nothing when there is neither.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class BackKey final : public Component {
 public:
  // The names of the buttons that lead back; a popup's own one covers any below it.
  static constexpr const char* BACK_BUTTONS[] = {"Button_Close", "Button_Back", "Button_Cancel", "Button_No",
                                                 "Button_CancelLogin"};
  // The buttons that only dismiss a popup, such as a message's or a reward's OK. They are pressed only when no button
  // that leads back can be reached, so that a question's OK is never taken for its Cancel.
  static constexpr const char* DISMISS_BUTTONS[] = {"Button_Ok"};

  // True when a button was pressed.
  static bool PressBack();

 private:
  void OnUpdate() override;
};

}  // namespace wendle
