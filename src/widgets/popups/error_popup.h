// The popup that tells the player why something failed, and the words for it.
#pragma once

#include <string>

#include "data/records/envelopes.h"
#include "engine/ui/handler.h"
#include "engine/ui/label.h"

namespace wendle {

inline constexpr const char* UNKNOWN_FAILURE = "Something went wrong.";

// The server's own words, or UNKNOWN_FAILURE when there are none.
std::string FailureMessage(const Ref<const Reply>& reply);

struct ErrorPopup {
  Node& root;
  Label& message;
  Node& buttons;
};

// "ErrorPanel", with "Error_Message" and "Button_Ok".
ErrorPopup AddErrorPopup(Node& parent, Handler close);

}  // namespace wendle
