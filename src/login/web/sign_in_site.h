// The addresses of the web sign-in: those that the game opens, and those that it accepts in return.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "login/query_parameters.h"

namespace wendle {

struct Url;

inline constexpr const char* AUTH_CALLBACK_URL = "wendle://auth/callback";

bool IsWendleAuthCallbackUrl(const Url& url);

class SignInSite {
 public:
  // The site that the server names, or else the configured one.
  static SignInSite Current();

  SignInSite(std::string_view authBaseUrl, std::string walletHost);

  // Empty when no site is known.
  std::string BuildAuthUrl(std::string_view state, std::string_view clientId) const;

  bool Serves(std::string_view address) const;

  // What the page may ask the game to do is always said by the page's own address, with the state that is pending.
  bool IsValidWalletPollingStoreAuthUrl(std::string_view storeAuthUrl, std::string_view activeState) const;
  bool IsValidExternalAuthUrl(std::string_view externalUrl, std::string_view activeState) const;

  // The address that opens the page in the wallet app's own browser.
  std::string BuildExternalAuthLaunchUrl(const std::string& externalUrl) const;

 private:
  // The query of an address that leads to the sign-in page with this state.
  std::optional<QueryParameters> ReadLoginQuery(std::string_view address, std::string_view state) const;
  bool IsValidStoreAuthUrl(std::string_view address, std::string_view state, bool requireTavrinWalletAppContext) const;
  bool IsTavrinWalletInAppBrowserUrl(const Url& url) const;
  std::string WalletBrowserUrl() const;

  std::string loginBaseUrl_;
  std::string walletHost_;
};

}  // namespace wendle
