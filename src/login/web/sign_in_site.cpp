#include "login/web/sign_in_site.h"

#include "api/api_helper.h"
#include "base/encoding.h"
#include "base/text.h"
#include "platform/url.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

constexpr const char* STORE_LOGIN_PATH = "/auth/login";
constexpr const char* WALLET_BROWSER_PATH = "/in_app_browser";
constexpr const char* WALLET_APP_CONTEXT = "tavrin";

std::string ResolveStoreAuthBaseUrl() {
  if (std::string named = ZiboSessionHelper::GetAuthUrl(); !named.empty()) return named;
  return APIHelper::IsUsingLocalhostEndpoint() ? APIHelper::Settings().localSiteUrl : APIHelper::Settings().siteUrl;
}

std::string BuildStoreLoginBaseUrl(std::string_view authBaseUrl) {
  std::string base = Trim(authBaseUrl);
  while (base.ends_with('/')) base.pop_back();
  if (base.empty() || ToLower(base).ends_with(STORE_LOGIN_PATH)) return base;
  return base + STORE_LOGIN_PATH;
}

}  // namespace

bool IsWendleAuthCallbackUrl(const Url& url) {
  return url.scheme == "wendle" && url.host == "auth" && url.path == "/callback";
}

SignInSite SignInSite::Current() { return {ResolveStoreAuthBaseUrl(), APIHelper::Settings().walletHost}; }

SignInSite::SignInSite(std::string_view authBaseUrl, std::string walletHost)
    : loginBaseUrl_(BuildStoreLoginBaseUrl(authBaseUrl)), walletHost_(std::move(walletHost)) {}

std::string SignInSite::BuildAuthUrl(std::string_view state, std::string_view clientId) const {
  if (loginBaseUrl_.empty()) return {};
  return loginBaseUrl_ + "?state=" + EscapeUri(state) + "&client_id=" + EscapeUri(clientId) + "&inApp=1&walletPoll=1";
}

bool SignInSite::Serves(std::string_view address) const {
  const auto site = Url::Parse(loginBaseUrl_);
  const auto url = Url::Parse(address);
  return site && url && url->HasSameOrigin(*site);
}

bool SignInSite::IsValidWalletPollingStoreAuthUrl(std::string_view storeAuthUrl, std::string_view activeState) const {
  const auto query = ReadLoginQuery(storeAuthUrl, activeState);
  return query && query->Joined("inApp") == "1" && query->Joined("walletPoll") == "1";
}

bool SignInSite::IsValidExternalAuthUrl(std::string_view externalUrl, std::string_view activeState) const {
  const auto url = Url::Parse(externalUrl);
  if (url && IsTavrinWalletInAppBrowserUrl(*url)) {
    return IsValidStoreAuthUrl(QueryParameters(url->query).Joined("url").value_or(""), activeState, true);
  }
  return IsValidStoreAuthUrl(externalUrl, activeState, false);
}

std::string SignInSite::BuildExternalAuthLaunchUrl(const std::string& externalUrl) const {
  const auto url = Url::Parse(externalUrl);
  if (!url || IsTavrinWalletInAppBrowserUrl(*url)) return externalUrl;

  QueryParameters query(url->query);
  query.Set("walletApp", WALLET_APP_CONTEXT);
  std::string page = externalUrl.substr(0, externalUrl.find_first_of("?#")) + "?" + query.ToString();
  if (!url->fragment.empty()) page += "#" + url->fragment;

  // Where no wallet service is configured, the system's browser has to do.
  return walletHost_.empty() ? page : WalletBrowserUrl() + "?url=" + EscapeUri(page);
}

std::optional<QueryParameters> SignInSite::ReadLoginQuery(std::string_view address, std::string_view state) const {
  if (state.empty() || !Serves(address)) return std::nullopt;
  const Url url = Url::Parse(address).value();
  QueryParameters query(url.query);
  if (!EqualsIgnoreCase(url.path, STORE_LOGIN_PATH) || query.Joined("state") != state) return std::nullopt;
  return query;
}

bool SignInSite::IsValidStoreAuthUrl(std::string_view address, std::string_view state,
                                     bool requireTavrinWalletAppContext) const {
  const auto query = ReadLoginQuery(address, state);
  return query && query->Joined("walletIntent") == "1" &&
         (!requireTavrinWalletAppContext || query->Joined("walletApp") == WALLET_APP_CONTEXT);
}

bool SignInSite::IsTavrinWalletInAppBrowserUrl(const Url& url) const {
  const auto wallet = walletHost_.empty() ? std::nullopt : Url::Parse(WalletBrowserUrl());
  return wallet && url.HasSameOrigin(*wallet) && EqualsIgnoreCase(url.path, wallet->path);
}

std::string SignInSite::WalletBrowserUrl() const { return "https://" + walletHost_ + WALLET_BROWSER_PATH; }

}  // namespace wendle
