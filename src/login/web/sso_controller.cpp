#include "login/web/sso_controller.h"

#include <utility>

#include "api/api_helper.h"
#include "base/crypto.h"
#include "base/encoding.h"
#include "base/log.h"
#include "engine/nodes/node.h"
#include "login/login_controller.h"
#include "login/sign_in_codes.h"
#include "login/wallet/tavrin_wallet_polling_login_controller.h"
#include "login/web/sign_in_site.h"
#include "login/web/sso_util.h"
#include "platform/address_opener.h"
#include "platform/browser.h"
#include "platform/deep_links.h"
#include "platform/platform.h"
#include "platform/url.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

constexpr std::string_view EXTERNAL_AUTH_BRIDGE_PREFIX = "wdl.openExternal:";
constexpr std::string_view WALLET_POLLING_AUTH_BRIDGE_PREFIX = "wdl.startWalletPolling:";
constexpr float BROWSER_CLOSE_SECONDS = 0.1f;

void ClearAndCloseBrowser() {
  Browser& browser = Platform::Instance().browser;
  browser.ClearCache();
  browser.Close();
}

Routine CloseBrowserAndLetItGo() {
  ClearAndCloseBrowser();
  co_await NextFrame();
  co_await Seconds(BROWSER_CLOSE_SECONDS);
}

// The address in a bridge message. Empty, which no check accepts, when it is malformed or a foreign page posted it.
std::string ReadBridgeAddress(std::string_view message, std::string_view prefix, const std::string& pageAddress) {
  if (!SignInSite::Current().Serves(pageAddress)) return {};
  return Base64UrlDecode(message.substr(prefix.size())).value_or("");
}

}  // namespace

void SSOController::OnEnabled() {
  RestorePendingMobileAuthStateIfNeeded();
  if (!pending_.state.empty()) launchLink_ = Platform::Instance().deepLinks.LaunchAddress();
}

void SSOController::OnUpdate() {
  HandleMobileDeepLinkActivated(std::exchange(launchLink_, {}));
  while (const auto link = Platform::Instance().deepLinks.Poll()) HandleMobileDeepLinkActivated(*link);
}

// The browser is a window of its own, which would otherwise stay when another way in succeeds first.
void SSOController::OnDestroyed() { Platform::Instance().browser.Close(); }

void SSOController::SignInSSO() {
  authResponseHandled_ = false;
  ++authAttemptVersion_;
  BeginPendingAuth();
  pending_.Store();

  const std::string address = SignInSite::Current().BuildAuthUrl(pending_.state, ZiboSessionHelper::GetSSOClient());
  if (const auto url = Url::Parse(address); url && url->IsWeb()) {
    Platform::Instance().browser.Open(address);
  } else {
    Log::Warning("The sign-in page has no usable address.");
  }
}

void SSOController::CancelLogin() {
  ClearPendingDesktopAuthSession();
  afterBrowserClose_.Stop();
  Platform::Instance().browser.Close();
  WalletPolling().CancelLogin();
}

void SSOController::BeginPendingAuth() {
  pending_ = {SSOUtil::GenerateState(NewUuid(), AUTH_CALLBACK_URL), AUTH_CALLBACK_URL};
}

void SSOController::RestorePendingMobileAuthStateIfNeeded() {
  if (pending_.state.empty()) pending_ = PendingAuth::Restore().value_or(PendingAuth{});
}

void SSOController::ClearPendingDesktopAuthSession() {
  ++authAttemptVersion_;
  pending_ = {};
  PendingAuth::DeleteStored();
}

// The answer.

void SSOController::HandleMobileDeepLinkActivated(const std::string& deepLink) {
  if (deepLink.empty()) return;
  Log::Info("Received application auth deep link.");
  RestorePendingMobileAuthStateIfNeeded();
  if (!TryHandleInAppBrowserAuthUrl(deepLink)) Log::Warning("Ignored a deep link that answers no pending sign-in.");
}

bool SSOController::TryHandleInAppBrowserAuthUrl(const std::string& url) {
  const auto answer = Url::Parse(url);
  if (!answer || !IsWendleAuthCallbackUrl(*answer) || !IsExpectedAuthState(QueryParameters(answer->query)))
    return false;
  ClearAndCloseBrowser();
  HandleAuthUrl(url);
  return true;
}

void SSOController::HandleAuthUrl(const std::string& url) {
  const auto answer = Url::Parse(url);
  if (!answer) return Log::Warning("Rejected invalid auth callback URL.");
  HandleAuthResponse(QueryParameters(answer->query));
}

bool SSOController::IsExpectedAuthState(const QueryParameters& parameters) const {
  return !pending_.state.empty() && SecretsMatch(parameters.Joined("state").value_or(""), pending_.state);
}

void SSOController::HandleAuthResponse(const QueryParameters& parameters) {
  if (!IsExpectedAuthState(parameters) || std::exchange(authResponseHandled_, true)) return;
  ClearPendingDesktopAuthSession();

  const std::string token =
      parameters.Joined("accountTokenId").value_or(parameters.Joined("account_token_id").value_or(""));
  if (parameters.Joined("error").value_or("").empty() && !token.empty()) {
    APIHelper::GetAccountByTokenIfCurrent(
        token, {this, &SSOController::ReportResult},
        [this, version = authAttemptVersion_] { return version == authAttemptVersion_; });
    return;
  }
  const bool hasNoWallet = parameters.Joined("resultCode") == SignInCode::NO_WALLET;
  APIHelper::Instance().getAccountTokenResponse =
      MakeRef<GetAccountTokenResponse>(Reply{hasNoWallet ? SignInCode::NO_WALLET : SignInCode::NOT_RECOGNIZED,
                                             "Authentication did not complete. Please sign in again."});
  ReportResult();
}

void SSOController::ReportResult() { loginController->CheckLoginResult(); }

// The page's requests to go on in the wallet app.

bool SSOController::HandleInAppBrowserBridgeMessage(const std::string& message, const std::string& pageAddress) {
  if (message.starts_with(WALLET_POLLING_AUTH_BRIDGE_PREFIX)) {
    HandleWalletPollingBridgeMessage(ReadBridgeAddress(message, WALLET_POLLING_AUTH_BRIDGE_PREFIX, pageAddress));
  } else if (message.starts_with(EXTERNAL_AUTH_BRIDGE_PREFIX)) {
    HandleExternalAuthBridgeMessage(ReadBridgeAddress(message, EXTERNAL_AUTH_BRIDGE_PREFIX, pageAddress));
  } else {
    return false;
  }
  return true;
}

void SSOController::HandleExternalAuthBridgeMessage(const std::string& address) {
  const SignInSite site = SignInSite::Current();
  if (!site.IsValidExternalAuthUrl(address, pending_.state))
    return Log::Warning("Rejected external auth bridge message.");
  pending_.Store();
  afterBrowserClose_.Stop();
  afterBrowserClose_ = StartRoutine(OpenExternalAuthUrlAfterBrowserClose(site.BuildExternalAuthLaunchUrl(address)));
}

void SSOController::HandleWalletPollingBridgeMessage(const std::string& address) {
  if (!SignInSite::Current().IsValidWalletPollingStoreAuthUrl(address, pending_.state)) {
    return Log::Warning("Rejected wallet polling auth bridge message.");
  }
  ClearPendingDesktopAuthSession();
  afterBrowserClose_.Stop();
  afterBrowserClose_ = StartRoutine(StartWalletPollingLoginAfterBrowserClose());
}

Routine SSOController::OpenExternalAuthUrlAfterBrowserClose(std::string launchUrl) {
  co_await CloseBrowserAndLetItGo();
  Platform::Instance().addressOpener.Open(launchUrl);
}

Routine SSOController::StartWalletPollingLoginAfterBrowserClose() {
  co_await CloseBrowserAndLetItGo();
  StartWalletPollingLogin({this, &SSOController::ReportResult});
}

void SSOController::StartWalletPollingLogin(Callback callbackAction) {
  if (pending_.state.empty()) BeginPendingAuth();
  WalletPolling().SignIn(pending_.state, loginController, std::move(callbackAction));
}

TavrinWalletPollingLoginController& SSOController::WalletPolling() {
  return GetNode().GetOrAdd<TavrinWalletPollingLoginController>();
}

}  // namespace wendle
