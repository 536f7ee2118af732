/*
 * Logs one line for each call while the debug preference is on, after masking secret query values.
 * The masking works on a copy, so the request goes out unchanged.
 */
#include "api/core/calls/call_log.h"

#include <algorithm>
#include <string_view>

#include "api/api_helper.h"
#include "base/log.h"
#include "base/text.h"

namespace wendle {
namespace {

// Lower case. A longer name that ends in one of these, such as "accessToken", is masked too.
constexpr std::string_view SENSITIVE_API_LOG_QUERY_KEYS[] = {"token", "code", "sid"};

bool IsSensitive(std::string_view key) {
  return std::ranges::any_of(SENSITIVE_API_LOG_QUERY_KEYS,
                             [name = ToLower(key)](std::string_view ending) { return name.ends_with(ending); });
}

// The address is split at '&' only, so the first piece still holds the path: "/a?sid=x&view=1"
// gives the key "/a?sid", which still ends in "sid", and becomes "/a?sid=<redacted>&view=1".
std::string GetSanitizedApiLogUrl(std::string_view url) {
  auto pieces = Split(url, '&');
  for (std::string& piece : pieces) {
    const auto equals = piece.find('=');
    if (equals != std::string::npos && IsSensitive(piece.substr(0, equals)))
      piece = piece.substr(0, equals) + "=<redacted>";
  }
  return Join(pieces, "&");
}

}  // namespace

void LogApiCall(const HttpRequest& request) {
  if (!APIHelper::IsApiDebugLogEnabled()) return;
  const std::string method = request.method == HttpMethod::Get ? "GET" : "POST";
  Log::Info("APIHelper API call: " + method + " " + GetSanitizedApiLogUrl(request.url));
}

}  // namespace wendle
