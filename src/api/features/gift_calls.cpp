/*
 * Sends the requests for blessings, freebies and mail. An endpoint constant ties a server name to
 * the APIHelper slot that takes the reply, with options and a reader where the defaults do not
 * fit. Callbacks take no arguments, so the caller finds the outcome in the slot. Two calls leave
 * the common path: the freebies can fail before a request is made, and collecting all mail runs
 * through its own call class.
 */
#include "api/features/gift_calls.h"

#include "api/core/calls/endpoint.h"
#include "api/core/calls/headers.h"
#include "platform/http.h"

namespace wendle {
namespace {

// A reply without a code counts as a success, and so does a body that gives no record, which
// becomes a blank one, so callers get no null from here. A code that did come is kept.
Ref<WeeklyFreebieEligibilityResponse> ReadFreebies(std::string_view body) {
  auto reply = ReadRecord<WeeklyFreebieEligibilityResponse>(body);
  if (!reply) reply = MakeRef<WeeklyFreebieEligibilityResponse>();
  if (reply->resultCode.empty()) reply->resultCode = ResultCode::SUCCESS;
  if (reply->resultMessage.empty()) reply->resultMessage = SUCCESS_MESSAGE;
  return reply;
}

// Keeps the server's own reply even when it comes with an error status. The try still counts as failed.
class ErrorBodyCall final : public EndpointCall<GenericItemResponse> {
 public:
  using EndpointCall::EndpointCall;

 private:
  void AfterTry(const HttpResponse& response, const std::optional<std::string>& /*readError*/) override {
    if (response.outcome != HttpOutcome::ProtocolError) return;
    ReadResponseHeaders(response);
    // A body that is not JSON becomes a null value, and a reply without a code, such as {}, is not
    // kept.
    const auto reply = FromJson<Ref<GenericItemResponse>>(Json::TryParse(response.body).value_or(Json()));
    if (reply && !reply->resultCode.empty()) Keep(reply);
  }
};

constexpr Endpoint RECEIVE_BLESSING{"receive-blessing", &APIHelper::receiveBlessingResponse};
constexpr Endpoint GET_ELIGIBLE_FREEBIES{"get-eligible-freebies", &APIHelper::weeklyFreebieEligibilityResponse,
                                         BACKGROUND_READ, ReadFreebies};
constexpr Endpoint COLLECT_MAIL{"collect-mail", &APIHelper::collectMailResponse};
constexpr Endpoint COLLECT_ALL_MAIL{"collect-all-mail", &APIHelper::collectAllMailResponse, FORM_QUERY};
constexpr Endpoint REMOVE_MAIL{"remove-mail", &APIHelper::removeMailResponse};

}  // namespace

void GiftCalls::ReceiveBlessing(const std::string& accountWalletId, const Callback& callback) {
  Get(RECEIVE_BLESSING, {{"id", accountWalletId}}, callback);
}

void GiftCalls::GetEligibleFreebies(const std::string& sid, const Callback& callback) {
  if (sid.empty()) {
    // The slot is filled first, since the callback may read it as soon as it runs.
    APIHelper::Instance().weeklyFreebieEligibilityResponse =
        Failure<WeeklyFreebieEligibilityResponse>("Missing session id");
    callback();
    return;
  }
  Get(GET_ELIGIBLE_FREEBIES, {{"sid", sid}, {"source", "game"}}, callback);
}

void GiftCalls::CollectMail(const std::string& accountWalletId, const std::string& accountMailId,
                            const Callback& callback) {
  Get(COLLECT_MAIL, {{"id", accountWalletId}, {"accountMailId", accountMailId}}, callback);
}

void GiftCalls::CollectAllMail(const std::string& accountWalletId, const Callback& callback) {
  // Built directly rather than through Get, so that the AfterTry of ErrorBodyCall runs. Ownership
  // of the call passes to Call::Start.
  Call::Start(std::make_unique<ErrorBodyCall>(COLLECT_ALL_MAIL, Query{{"id", accountWalletId}}, callback));
}

void GiftCalls::RemoveMail(const std::string& accountWalletId, const std::string& accountMailId,
                           const Callback& callback) {
  Get(REMOVE_MAIL, {{"id", accountWalletId}, {"accountMailId", accountMailId}}, callback);
}

}  // namespace wendle
