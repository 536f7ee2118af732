// The developer log of calls, which the preference "API_DEBUG" switches on.
#pragma once

#include "platform/http.h"

namespace wendle {

// Writes the method and the address, with secret query values masked. Headers and bodies are never logged.
void LogApiCall(const HttpRequest& request);

}  // namespace wendle
