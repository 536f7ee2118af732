// The headers that carry the device and the session to the server, and the event counters back.
#pragma once

#include <string>

#include "platform/http.h"

namespace wendle {

void SetRequestHeaders(HttpRequest& request);
void SetIVRequestHeaders(HttpRequest& request, const std::string& iv);
void SetTrackingRequestHeaders(HttpRequest& request);

// Stores the counters in the session. False when the event count is not a number.
bool ReadResponseHeaders(const HttpResponse& response);

}  // namespace wendle
