// The calls that turn a credential into a signed-in session.
#pragma once

#include <functional>
#include <string>

#include "base/callback.h"
#include "data/records/replies/sign_in_replies.h"

namespace wendle {

struct SignInCalls {
  // These try again after any refusal, fill the session on success, and share `getAccountTokenResponse`.
  static void GetAccountByToken(const std::string& accessToken, const Callback& callback);
  // Ends silently as soon as `isCurrent` answers false. It is asked only while the callback's owner lives.
  static void GetAccountByTokenIfCurrent(const std::string& accessToken, const Callback& callback,
                                         std::function<bool()> isCurrent);
  static void GetAccountByAccessToken(const std::string& accessToken, const Callback& callback);
  static void GetBrumfellAccount(const std::string& accessToken, const Callback& callback);
  static void GetTokenAccount(const std::string& code, const Callback& callback);
  static void GetTrevaneAccount(const std::string& idToken, const Callback& callback);
  static void CompleteWalletLogin(const std::string& tavrinAddress, const std::string& message,
                                  const std::string& signature, const Callback& callback);

  static void GetWalletLoginChallenge(const std::string& tavrinAddress, const std::string& requestUrl,
                                      const CallbackOf<Ref<WalletLoginChallengeResponseObj>>& callback);

  // One try each. The reply is absent when the server answered with nothing.
  static void StartMobileWalletLogin(const std::string& state,
                                     const CallbackOf<Ref<MobileWalletLoginStartResponseObj>>& callback);
  static void PollMobileWalletLogin(const std::string& sessionId, const std::string& pollToken,
                                    const CallbackOf<Ref<MobileWalletLoginPollResponseObj>>& callback);

  // One post to the tracking service. A failure is recorded as the reply's `code`.
  static void SendIdentifyEvent(const EventRequest& request, const Callback& callback);

  Ref<GetAccountTokenResponse> getAccountTokenResponse;
  Ref<WalletLoginChallengeResponseObj> walletLoginChallengeResponse;
  Ref<MobileWalletLoginStartResponseObj> mobileWalletLoginStartResponse;
  Ref<MobileWalletLoginPollResponseObj> mobileWalletLoginPollResponse;
  Ref<EventResponse> sendIdentifyEventResponse;
};

}  // namespace wendle
