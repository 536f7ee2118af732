/*
 * Fills in the headers of a request from the device, the session and the wallet, and takes the
 * event counters out of a reply. The counters go round: what one reply stores in the session, the
 * next request sends back. The call engine sets the headers anew for every try, so a retry carries
 * the newest values.
 */
#include "api/core/calls/headers.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/records/account/account_wallet.h"
#include "platform/application.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "session/account/account_cache.h"
#include "session/account/client_settings.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

constexpr auto APPLICATION_JSON = "application/json";
constexpr auto CONTENT_TYPE = "content-type";
constexpr auto LAST_EVENT_HEADER = "last-event";
constexpr auto EVENT_COUNT_HEADER = "event-count";

// Several values come from the server, and a line break in one would begin a header of its own.
void SetHeader(HttpRequest& request, const char* name, const std::string& value) {
  // Taken as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass; as signed chars they would
  // be negative and count as control characters.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
  // A value that fails the check costs only its own header; the request keeps the others.
  if (std::ranges::none_of(value, isControl)) request.headers.push_back({name, value});
}

}  // namespace

void SetRequestHeaders(HttpRequest& request) {
  const Platform& platform = Platform::Instance();
  SetHeader(request, CONTENT_TYPE, APPLICATION_JSON);
  SetHeader(request, "Accept", APPLICATION_JSON);
  SetHeader(request, "platform-os", platform.device.operatingSystem);
  SetHeader(request, "device-model", platform.device.model);
  SetHeader(request, "client-type", platform.device.kind);
  SetHeader(request, "client-version", platform.application.version);

  if (const auto sessionId = SignInState::GetSessionId()) SetHeader(request, "sid", *sessionId);
  if (const auto lastEvent = SignInState::GetLastEvent()) SetHeader(request, LAST_EVENT_HEADER, *lastEvent);
  // A negative count sends no header, while zero is sent.
  if (const int count = SignInState::GetEventCount(); count >= 0)
    SetHeader(request, EVENT_COUNT_HEADER, std::to_string(count));
  const auto wallet = AccountCache::GetAccountWallet();
  if (wallet && !wallet->userId.empty()) SetHeader(request, "user-id", wallet->userId);
}

void SetIVRequestHeaders(HttpRequest& request, const std::string& iv) { SetHeader(request, "iv", iv); }

void SetTrackingRequestHeaders(HttpRequest& request) {
  SetHeader(request, CONTENT_TYPE, APPLICATION_JSON);
  SetHeader(request, "Authorization", "Basic " + ClientSettings::GetTracker());
}

// An absent or empty header leaves the stored counter as it was.
bool ReadResponseHeaders(const HttpResponse& response) {
  const std::string lastEvent = FindHeader(response.headers, LAST_EVENT_HEADER).value_or("");
  if (!lastEvent.empty()) SignInState::SetLastEvent(lastEvent);

  const std::string countText = FindHeader(response.headers, EVENT_COUNT_HEADER).value_or("");
  const auto count = ParseInt(countText);
  if (count) SignInState::SetEventCount(*count);
  // "12" is stored and passes, and no count at all passes too. "abc" stores no count and answers
  // false, on which the call engine fails the try before it takes the body; a last event in the
  // same reply has been stored by then.
  return count || countText.empty();
}

}  // namespace wendle
