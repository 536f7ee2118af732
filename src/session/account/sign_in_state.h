// What a sign-in leaves behind and the API client sends back: tokens, the session id and the event headers.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/service.h"

namespace wendle {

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

  // Left by a lobby that could not load the account it was signed in to: the sign-in then says so and waits for the
  // player, where signing in again at once would only fail the same way, unseen.
  static void NoteFailedAccountLoad(std::string why) { Instance().accountLoadFailure_ = std::move(why); }
  // What the player is to be told, once.
  static std::optional<std::string> ConsumeFailedAccountLoad() {
    return std::exchange(Instance().accountLoadFailure_, std::nullopt);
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
  std::optional<std::string> accountLoadFailure_;
};

}  // namespace wendle
