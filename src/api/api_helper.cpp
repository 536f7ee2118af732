/*
 * Turns the configured hosts and the LOCALHOST preference into the addresses that calls use. The
 * switch is read anew whenever an address depends on it, while the hosts stay as the constructor
 * stored them. The getters reach those settings through the service's instance, so the helper must
 * exist first.
 */
#include "api/api_helper.h"

#include <utility>

#include "api/core/result_encryption.h"
#include "base/text.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace wendle {
namespace {

constexpr auto LOCALHOST_PLAYER_PREFS_KEY = "LOCALHOST";
constexpr auto API_DEBUG_PLAYER_PREFS_KEY = "API_DEBUG";
constexpr auto PROD_PREFIX = "https://";
constexpr auto LOCALHOST_PREFIX = "http://";

// Developers set these by hand, as a number or as a text.
bool IsSwitchedOn(std::string_view key) {
  const Preferences& preferences = Platform::Instance().preferences;
  const std::string text = preferences.GetString(key);
  return preferences.GetInt(key) == 1 || text == "1" || EqualsIgnoreCase(text, "true");
}

std::string ServerUrl(const char* path) {
  const std::string host = APIHelper::GetBaseHostName();
  // An empty host gives an empty address, not a prefix and a path with nothing between them.
  if (host.empty()) return {};
  return (APIHelper::IsUsingLocalhostEndpoint() ? LOCALHOST_PREFIX : PROD_PREFIX) + host + path;
}

std::string ConfiguredOrLocal(const std::string& configured, const char* localPath) {
  // A configured address wins even on localhost. With none and the switch off, the result stays
  // empty: the production host is not tried.
  return configured.empty() && APIHelper::IsUsingLocalhostEndpoint() ? ServerUrl(localPath) : configured;
}

}  // namespace

APIHelper::APIHelper(ApiSettings settings)
    : settings_(std::move(settings)), apiDebugLogEnabled_(IsSwitchedOn(API_DEBUG_PLAYER_PREFS_KEY)) {
  // The key is read from the member, because the parameter has been moved from by now.
  KeyHelper{.k = settings_.resultKey}.Store();
}

bool APIHelper::IsUsingLocalhostEndpoint() { return IsSwitchedOn(LOCALHOST_PLAYER_PREFS_KEY); }

std::string APIHelper::GetBaseHostName() { return IsUsingLocalhostEndpoint() ? Settings().localHost : Settings().host; }

std::string APIHelper::GetBaseGameServicesUrl() { return ServerUrl("/game-services/"); }

std::string APIHelper::GetBaseResourceUrl() { return ConfiguredOrLocal(Settings().resourceUrl, "/resources/"); }

std::string APIHelper::GetTrackingUrl() { return ConfiguredOrLocal(Settings().trackingUrl, "/track"); }

std::string APIHelper::GetCreatureQueryUrl() { return ConfiguredOrLocal(Settings().creatureQueryUrl, "/graphql"); }

std::string APIHelper::GetSiteUrl() {
  return IsUsingLocalhostEndpoint() ? Settings().localSiteUrl : Settings().siteUrl;
}

void APIHelper::StartRoutine(Routine routine) { Instance().routines_.Start(std::move(routine)); }

}  // namespace wendle
