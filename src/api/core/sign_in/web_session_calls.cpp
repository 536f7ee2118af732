/*
 * Checks the stored session and moves it between the game and its web pages by a one-time code.
 * Creating a code and consuming one each have a call class that adds log lines after a try, both
 * written through `HandoffLog`. Consuming is a full sign-in and fills the session through
 * `SignInCall`, while creating only hands the code to the caller's callback.
 */
#include "api/core/sign_in/web_session_calls.h"

#include <fmt/format.h>

#include <utility>

#include "api/core/sign_in/sign_in_call.h"
#include "base/log.h"
#include "base/utf8.h"
#include "data/records/requests/sign_in_requests.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

constexpr Endpoint SESSION_CHECK{"auth/session-check", &APIHelper::sessionCheckResponse, SINGLE_READ};
constexpr Endpoint WEB_HANDOFF{"auth/web-handoff", &APIHelper::webHandoffResponse, SINGLE_TRY};
constexpr SignInEndpoint WEB_HANDOFF_CONSUME{"auth/web-handoff/consume", "consumeWebHandoff"};

// The lines that trace one of the two hand-off calls.
struct HandoffLog {
  std::string_view operation;
  // Whether a data processing error also logs the length of the body; set for creating, not for
  // consuming.
  bool measuresUndecodedBody;

  // Reads the payload without a check, so it fits only calls that have one.
  void Request(const Call& call, std::string_view secretName, std::string_view secret) const {
    Log::Info(Line(fmt::format("request url={} {}={} payloadLength={}", call.Url(), secretName,
                               APIHelper::DescribeDebugValue(secret), CharacterCount(*call.Payload()))));
  }

  void Try(const HttpResponse& response, const std::optional<std::string>& readError, const Reply& reply,
           std::string_view more = {}) const {
    const std::string status = fmt::format("responseCode={}", response.status);
    // For status 200 and a body of 120 characters this gives "responseCode=200 rawLength=120".
    const std::string measured = fmt::format("{} rawLength={}", status, CharacterCount(response.body));
    // Tested before the outcome, because a transfer can succeed and still bring a body that cannot
    // be read; otherwise that case would be logged as a success.
    if (readError) return Log::Warning(Line(fmt::format("parse exception message={} {}", *readError, measured)));

    switch (response.outcome) {
      case HttpOutcome::Success:
        return Log::Info(Line(fmt::format("success response {} resultCode={} resultMessage={}{}", measured,
                                          reply.resultCode, reply.resultMessage, more)));
      case HttpOutcome::ConnectionError:
        return Log::Warning(Line(fmt::format("connection error error={} {}", response.error, status)));
      case HttpOutcome::ProtocolError:
        return Log::Warning(Line(fmt::format("protocol error error={} {}", response.error, measured)));
      case HttpOutcome::DataProcessingError:
        // The length is left out unless the log asks for it, and the line then shows the status
        // alone.
        return Log::Warning(Line(fmt::format("data processing error error={} {}", response.error,
                                             measuresUndecodedBody ? measured : status)));
    }
  }

  std::string Line(std::string_view text) const { return fmt::format("[web-handoff:game-api] {} {}", operation, text); }
};

constexpr HandoffLog CREATE_LOG{"CreateWebHandoff", true};
constexpr HandoffLog CONSUME_LOG{"ConsumeWebHandoff", false};

// An absent or refused reply gives none. A successful reply gives its code even if that is empty,
// so a caller must not take a present value for a usable one.
std::optional<std::string> GrantedCode(const Ref<WebHandoffResponseObj>& reply) {
  return reply && reply->IsSuccess() ? std::optional(reply->code) : std::nullopt;
}

class CreateHandoffCall final : public EndpointCall<WebHandoffResponseObj> {
 public:
  using EndpointCall::EndpointCall;

 private:
  // The reply may be absent here, so the code then appears as "<empty>" and the expiry as a blank.
  // Both reach the log only on the success line, the one that prints `more`.
  void AfterTry(const HttpResponse& response, const std::optional<std::string>& readError) override {
    const auto& reply = LastReply();
    const std::string code = APIHelper::DescribeDebugValue(GrantedCode(reply).value_or(""));
    const std::string expiry = reply ? std::to_string(reply->expiresAt) : "";
    CREATE_LOG.Try(response, readError, reply.OrEmpty(), fmt::format(" code={} expiresAt={}", code, expiry));
  }
};

// Adds only the logging; storing the reply and entering the session stay with `SignInCall`.
class ConsumeHandoffCall final : public SignInCall {
 public:
  using SignInCall::SignInCall;

 private:
  void AfterTry(const HttpResponse& response, const std::optional<std::string>& readError) override {
    CONSUME_LOG.Try(response, readError, LastReply().OrEmpty());
  }
};

}  // namespace

void WebSessionCalls::SessionCheck(const Callback& callback) {
  Post(SESSION_CHECK, SessionCheckRequestObj{SignInState::GetAccessToken()}, callback);
}

void WebSessionCalls::CreateWebHandoff(const std::string& accountTokenId,
                                       const CallbackOf<std::optional<std::string>>& callback) {
  // The call's own callback carries no value, so this one takes the code from the stored reply. It
  // belongs to the `APIHelper` instance and holds a copy of the caller's callback.
  const Callback finish(&APIHelper::Instance(),
                        [callback] { callback(GrantedCode(APIHelper::Instance().webHandoffResponse)); });
  auto call =
      std::make_unique<CreateHandoffCall>(WEB_HANDOFF, WriteRecord(WebHandoffRequestObj{accountTokenId}), finish);
  // Logged before the start, since the call is moved away there and can't be read afterwards.
  CREATE_LOG.Request(*call, "accountTokenId", accountTokenId);
  Call::Start(std::move(call));
}

void WebSessionCalls::ConsumeWebHandoff(const std::string& code, const Callback& callback) {
  auto call = std::make_unique<ConsumeHandoffCall>(WEB_HANDOFF_CONSUME, WriteRecord(WebHandoffConsumeRequestObj{code}),
                                                   callback);
  CONSUME_LOG.Request(*call, "code", code);
  Call::Start(std::move(call));
}

std::string WebSessionCalls::DescribeDebugValue(std::string_view value) {
  return value.empty() ? "<empty>" : fmt::format("len={}", CharacterCount(value));
}

}  // namespace wendle
