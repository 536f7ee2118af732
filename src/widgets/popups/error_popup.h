// The popup that tells the player why something failed, and the words for it.
#pragma once

#include <string>
#include <string_view>

#include "data/records/envelopes.h"
#include "engine/ui/handler.h"
#include "engine/ui/label.h"

namespace wendle {

inline constexpr const char* UNKNOWN_FAILURE = "Something went wrong.";
inline constexpr const char* UNREACHABLE = "Unable to reach Wendle. Check your connection and try again.";
inline constexpr const char* UNREADABLE_REPLY = "The server's reply could not be read.";
inline constexpr const char* EXPIRED_SESSION = "Your session has expired. Sign in again.";

// The words for a failed reply, chosen from what failed: no answer, an answer that could not be read, or the server's
// refusal in its own words. Empty when nothing says what failed.
std::string FailureWords(const Reply& reply);
// The same, or `whenNone` when nothing says what failed.
std::string FailureMessage(const Reply& reply, std::string_view whenNone = UNKNOWN_FAILURE);
std::string FailureMessage(const Ref<const Reply>& reply, std::string_view whenNone = UNKNOWN_FAILURE);
// Why the account that the player signed in to could not be loaded, from the reply that failed, if any. A success that
// the game could not use is one that could not be read.
std::string AccountNotLoadedMessage(const Ref<const Reply>& reply);
// The same for the game's data, the kinds of creatures, parts, items and stages that every scene is built from.
std::string CatalogueNotLoadedMessage(const Ref<const Reply>& reply);

struct ErrorPopup {
  Node& root;
  Label& message;
  Node& buttons;
};

// "ErrorPanel", with "Error_Message" and "Button_Ok".
ErrorPopup AddErrorPopup(Node& parent, Handler close);

}  // namespace wendle
