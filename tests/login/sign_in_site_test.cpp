/*
 * Checks how the sign-in site's addresses are built and which ones are accepted back. A good
 * address is varied in one respect at a time, and the state must match the one the sign-in began
 * with.
 */
#include "login/web/sign_in_site.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "login/web/sso_util.h"

namespace wendle {
namespace {

const SignInSite SITE("https://site.example", "wallet.example");
// Both + and = need escaping in a query: an unescaped + reads as a space, so state=a+b= below is a
// different state.
const std::string STATE = "a+b=";
const std::string PAGE = "https://site.example/auth/login?state=a%2Bb%3D";

std::string InWalletBrowser(const std::string& page) {
  return "https://wallet.example/in_app_browser?url=" + EscapeUri(page);
}

TEST(SignInAddresses, CarryTheEscapedState) {
  EXPECT_EQ(Base64Decode(SSOUtil::GenerateState("id", AUTH_CALLBACK_URL)),
            R"({"uuid":"id","redirect":"wendle://auth/callback"})");
  // Spaces, trailing slashes and a login path that is already there all lead to the same page.
  for (const char* base : {" https://site.example// ", "https://site.example/auth/login/"}) {
    EXPECT_EQ(SignInSite(base, "").BuildAuthUrl(STATE, "my client"),
              PAGE + "&client_id=my%20client&inApp=1&walletPoll=1");
  }
  EXPECT_EQ(SignInSite("  ", "").BuildAuthUrl(STATE, ""), "");
}

TEST(SignInAddresses, WalletPollingIsOnlyForTheSitesOwnPageAndState) {
  const std::string flags = "&inApp=1&walletPoll=1";
  // The case of scheme, host, path and key is ignored, and 443 is the default port of https.
  EXPECT_TRUE(
      SITE.IsValidWalletPollingStoreAuthUrl("HTTPS://Site.example:443/AUTH/login?STATE=a%2Bb%3D" + flags, STATE));
  // In turn: a flag missing, the state given twice, the state unescaped, another path, plain http,
  // and a host that really is evil.example, as what precedes the @ is user information.
  for (const std::string& address :
       {PAGE + "&inApp=1", PAGE + flags + "&state=a%2Bb%3D", "https://site.example/auth/login?state=a+b=" + flags,
        "https://site.example/other?state=a%2Bb%3D" + flags, "http" + PAGE.substr(5) + flags,
        "https://site.example@evil.example/auth/login?state=a%2Bb%3D" + flags}) {
    EXPECT_FALSE(SITE.IsValidWalletPollingStoreAuthUrl(address, STATE)) << address;
  }
  // An empty state must not match an empty one.
  EXPECT_FALSE(SITE.IsValidWalletPollingStoreAuthUrl("https://site.example/auth/login?state=" + flags, ""));
}

TEST(SignInAddresses, TheWalletsBrowserOpensOnlyTheSitesOwnPage) {
  const std::string asked = PAGE + "&walletIntent=1";
  const std::string launched = SITE.BuildExternalAuthLaunchUrl(asked + "&walletApp=other");
  EXPECT_EQ(launched,
            InWalletBrowser("https://site.example/auth/login?state=a%2bb%3d&walletIntent=1&walletApp=tavrin"));
  // An address that is already wrapped comes back unchanged and is not wrapped twice.
  EXPECT_EQ(SITE.BuildExternalAuthLaunchUrl(launched), launched);

  EXPECT_TRUE(SITE.IsValidExternalAuthUrl(asked, STATE));
  EXPECT_TRUE(SITE.IsValidExternalAuthUrl(launched, STATE));
  // These lack the wallet intent, lack the wallet's name, wrap a foreign site, or use plain http
  // for the outer address.
  for (const std::string& address :
       {PAGE, InWalletBrowser(asked),
        InWalletBrowser("https://evil.example/auth/login?state=a%2Bb%3D&walletIntent=1&walletApp=tavrin"),
        "http" + launched.substr(5)}) {
    EXPECT_FALSE(SITE.IsValidExternalAuthUrl(address, STATE)) << address;
  }
}

}  // namespace
}  // namespace wendle
