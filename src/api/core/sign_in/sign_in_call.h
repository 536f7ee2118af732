// The call that every sign-in path ends in: it fills the session, and then posts the identify event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/core/calls/endpoint.h"

namespace wendle {

inline constexpr CallOptions SIGN_IN{.escaping = Escaping::Form, .renewsSession = false, .retriesRefusal = true};

// Fails the try for an empty body, and for a success that brings no account.
Ref<GetAccountTokenResponse> ReadSignIn(std::string_view body);

struct SignInEndpoint {
  const char* path;
  const char* identifyTag;
  CallOptions options = SIGN_IN;
};

class SignInCall : public EndpointCall<GetAccountTokenResponse> {
 public:
  // `content` is a query or a payload.
  template <class Content>
  SignInCall(const SignInEndpoint& endpoint, const Content& content, const Callback& callback)
      : EndpointCall({endpoint.path, &APIHelper::getAccountTokenResponse, endpoint.options, ReadSignIn}, content,
                     callback),
        identifyTag_(endpoint.identifyTag),
        callback_(callback) {}

  // Lets the caller retire this attempt, which then neither stores a reply nor calls back.
  void OnlyWhile(std::function<bool()> isCurrent) { isCurrent_ = std::move(isCurrent); }
  // A renewal is made for its session: it keeps the cached account unless the reply's one is whole.
  void RenewOnly() { isRenewal_ = true; }

 private:
  static int CountSignOuts();

  std::string Accept(std::any read) override;
  void Finish() override;
  bool IsWanted() const override;
  void Abandon() override;
  bool IsRetired() const;

  std::string identifyTag_;
  Callback callback_;
  bool hasCaller_ = static_cast<bool>(callback_);
  std::function<bool()> isCurrent_;
  std::optional<EventRequest> identifyEvent_;
  int signOutsAtStart_ = CountSignOuts();
  bool isRenewal_ = false;
};

// Signs in again with the stored token, without a callback.
std::unique_ptr<Call> MakeSessionRenewal(const std::string& accessToken);

}  // namespace wendle
