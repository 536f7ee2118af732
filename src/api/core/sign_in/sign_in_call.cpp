#include "api/core/sign_in/sign_in_call.h"

#include "session/account/account_cache.h"
#include "session/account/client_settings.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

// Every screen of the lobby reads the account's counters.
bool IsWhole(const Ref<AccountWalletObj>& account) { return account && account->AccountStat; }

void EnterSession(const GetAccountTokenResponse& reply, bool isRenewal) {
  SignInState::SetLoggedIn(true);
  if (!isRenewal || IsWhole(reply.data) || !IsWhole(AccountCache::GetAccountWallet())) {
    AccountCache::SetAccountWallet(reply.data);
  }
  if (!reply.token.empty()) SignInState::SetAccessToken(reply.token);
  if (reply.session) SignInState::SetSessionId(reply.session->id);
}

}  // namespace

Ref<GetAccountTokenResponse> ReadSignIn(std::string_view body) {
  const auto reply = ReadRequired<GetAccountTokenResponse>(body);
  if (reply->IsSuccess() && !reply->data) throw BadReply("The reply holds no account");
  return reply;
}

int SignInCall::CountSignOuts() { return SignInState::GetSignOutCount(); }

std::string SignInCall::Accept(std::any read) {
  const std::string resultCode = EndpointCall::Accept(std::move(read));
  const GetAccountTokenResponse& reply = *LastReply();
  if (reply.eventHolder && reply.eventHolder->data) {
    reply.eventHolder->data->Event = identifyTag_;
    reply.eventHolder->data->Ref = "root";
    identifyEvent_ = EventRequest{{*reply.eventHolder}};
  }
  if (reply.IsSuccess()) EnterSession(reply, isRenewal_);
  return resultCode;
}

void SignInCall::Finish() {
  const bool identifies = identifyEvent_ && !ClientSettings::GetTracker().empty();
  if (identifies && !isCurrent_) {
    // Another sign-in may write the field while the event is being posted.
    const auto finish = [reply = LastReply(), callback = callback_] {
      if (callback) APIHelper::Instance().getAccountTokenResponse = reply;
      callback();
    };
    APIHelper::SendIdentifyEvent(*identifyEvent_, {&APIHelper::Instance(), finish});
    return;
  }
  // An attempt that can be retired does not wait for the post: it might no longer be current afterwards.
  if (identifies) APIHelper::SendIdentifyEvent(*identifyEvent_, {});
  EndpointCall::Finish();
}

// A caller that is gone has left the sign-in scene by another way in, whose session a late reply must not replace. The
// predicate belongs to that caller, and is not asked any more.
bool SignInCall::IsRetired() const {
  if (!callback_) return hasCaller_ || isCurrent_;
  return isCurrent_ && !isCurrent_();
}

bool SignInCall::IsWanted() const { return CountSignOuts() == signOutsAtStart_ && !IsRetired(); }

// A caller whose attempt a logout has overtaken is still owed its callback.
void SignInCall::Abandon() {
  if (IsRetired() || !callback_) return;
  Fail(ExceptionMessage("Signed out during the sign-in"));
  EndpointCall::Finish();
}

}  // namespace wendle
