// Carries the session over to the web store: checks it, fetches a one-time code and builds the address.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"

namespace wendle {

class ZiboLobbyController;

enum class StoreErrand { BuyGem, WeeklyFreebie };

// Both are empty while the server has named no address.
std::string BuildStoreUrl();
std::string BuildStoreHandoffUrl(std::string_view sid, std::string_view code);

// For the log.
std::string RedactHandoffUrl(std::string url);

void LogStoreErrand(StoreErrand errand);
// Calls `open` with the address. A session that is over leads back to the sign-in; other failures show an error.
void RequestStoreHandoff(ZiboLobbyController& lobby, StoreErrand errand, CallbackOf<const std::string&> open);

}  // namespace wendle
