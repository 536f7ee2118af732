// What a sign-in leaves behind and the API client sends back: tokens, the session id and the event headers.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/service.h"

namespace wendle {

// What the sign-in is to tell a player who was sent back to it.
struct SignInNotice {
  std::string heading;  // Empty for the sign-in's own.
  std::string text;
};

class SignInState : public Service<SignInState> {
 public:
  static bool LoggedIn() { return Instance().loggedIn_; }
  static void SetLoggedIn(bool isLoggedIn) { Instance().loggedIn_ = isLoggedIn; }

  // Kept in protected storage; empty when there is none.
  static std::string GetAccessToken();
  static void SetAccessToken(std::string accessToken);
  static void RemoveAccessToken();
  // Rises whenever the token is removed, so that a sign-in under way can tell that a logout has overtaken it.
  static int GetSignOutCount() { return Instance().signOutCount_; }

  // Left by a scene that sends the player back to the sign-in for a reason that the player must hear: a lobby that
  // could not load the account it was signed in to, where signing in again at once would only fail the same way,
  // unseen, or a battle whose result the server never took. The sign-in says it and waits for the player.
  static void LeaveSignInNotice(SignInNotice notice) { Instance().signInNotice_ = std::move(notice); }
  // What the player is to be told, once.
  static std::optional<SignInNotice> ConsumeSignInNotice() {
    return std::exchange(Instance().signInNotice_, std::nullopt);
  }

  // The battle that was started and not yet ended; empty when there is none. It survives a restart.
  static std::string GetTransactionId();
  static void SetTransactionId(std::string transactionId);
  static void RemoveTransactionId();

  // The Base64 key with which battle results are encrypted; empty when none is stored.
  static constexpr auto RESULT_KEY_ENTRY = "k";
  static std::string GetK();

  // An empty id is still an id: it is sent, while an absent one is not.
  static std::optional<std::string> GetSessionId() { return Instance().sessionId_; }
  static void SetSessionId(std::optional<std::string> sessionId) { Instance().sessionId_ = std::move(sessionId); }

  static std::optional<std::string> GetLastEvent() { return Instance().lastEvent_; }
  static void SetLastEvent(std::optional<std::string> lastEvent) { Instance().lastEvent_ = std::move(lastEvent); }
  static int GetEventCount() { return Instance().eventCount_; }
  static void SetEventCount(int eventCount) { Instance().eventCount_ = eventCount; }

 private:
  static void StoreAccessToken(const std::string& accessToken);
  static void RetrieveAccessToken();
  static void StoreTransactionId(const std::string& transactionId);
  static void RetrieveTransactionId();

  bool loggedIn_ = false;
  std::string accessToken_;
  std::string transactionId_;
  std::optional<std::string> sessionId_;
  std::optional<std::string> lastEvent_;
  int eventCount_ = 0;
  int signOutCount_ = 0;
  std::optional<SignInNotice> signInNotice_;
};

}  // namespace wendle
