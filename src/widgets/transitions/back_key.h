// Escape does what a phone's back button does: it presses the topmost shown button that closes or backs out of
// something, and nothing when there is none.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class BackKey final : public Component {
 public:
  // The names of the buttons that lead back; a popup's own one covers any below it.
  static constexpr const char* BACK_BUTTONS[] = {"Button_Close", "Button_Back", "Button_Cancel", "Button_No",
                                                 "Button_CancelLogin"};

  // True when a button was pressed.
  static bool PressBack();

 private:
  void OnUpdate() override;
};

}  // namespace wendle
