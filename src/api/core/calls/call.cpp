#include "api/core/calls/call.h"

#include <exception>
#include <utility>
#include <vector>

#include "api/api_helper.h"
#include "api/core/calls/call_log.h"
#include "api/core/calls/headers.h"
#include "api/core/calls/transfer.h"
#include "api/core/result_encryption.h"
#include "api/core/sign_in/sign_in_call.h"
#include "base/format.h"
#include "base/held_log.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/guarded.h"
#include "engine/routines/off_frame.h"
#include "platform/lost_answer.h"
#include "platform/memory.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

constexpr double PROGRESS_POLL_SECONDS = 0.2;
// A body of a megabyte takes tens of milliseconds to read into records; a larger one is read away from the frames.
constexpr std::size_t LARGE_BODY_BYTES = std::size_t{1} << 20;

// The path alone: a query may hold a secret.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

Routine WaitForCollectAllGymEarningToFinish() {
  while (APIHelper::Instance().collectAllGymEarningRequestCount > 0) co_await NextFrame();
}

}  // namespace

// How an answer's body becomes the records of its reply: on the frame, or for a large one on the engine's other thread,
// which keeps the lines that the reader logs until the frame takes the records.
class Call::Reading {
 public:
  Reading(HttpResponse response, Reader reader, bool rewritesClassKey)
      : response_(std::make_shared<const HttpResponse>(std::move(response))),
        reader_(std::move(reader)),
        rewritesClassKey_(rewritesClassKey) {
    if (response_->outcome != HttpOutcome::Success || response_->body.size() < LARGE_BODY_BYTES) return;
    done_ = std::make_shared<Done>();
    // What the reading holds is its own: the call may be gone before it ends.
    piece_ = OffFrame::Hand([done = done_, response = response_, reader = reader_, rewritesClassKey] {
      const HoldingLog holding(done->lines);
      try {
        done->reply = ReadBody(*response, reader, rewritesClassKey);
      } catch (...) {
        done->failure = std::current_exception();
      }
    });
  }

  const HttpResponse& Response() const { return *response_; }
  bool IsDone() const { return !piece_ || piece_->IsDone(); }

  // The records, read now unless they were read elsewhere, with what the reader logged. Throws as the reader did.
  std::any Take() {
    if (!done_) return ReadBody(*response_, reader_, rewritesClassKey_);
    WriteHeld(done_->lines);
    if (done_->failure) std::rethrow_exception(done_->failure);
    return std::move(done_->reply);
  }

  // What a large reply was parsed into is gone by now, whether it was read into records or refused, and is handed back
  // to the system rather than kept: for an account of 50,000 items, some 350 MB. The other thread lets go of the
  // answer and walks the free memory, which takes longer than a frame.
  void LetGo() {
    if (!done_) return;
    done_ = nullptr;
    OffFrame::Hand([response = std::exchange(response_, nullptr)]() mutable {
      response = nullptr;
      ReturnFreedMemory();
    });
  }

 private:
  struct Done {
    std::any reply;
    std::exception_ptr failure;
    std::vector<HeldLine> lines;
  };

  static std::any ReadBody(const HttpResponse& response, const Reader& reader, bool rewritesClassKey) {
    if (!rewritesClassKey) return reader(response.body);
    return reader(ReplaceAll(response.body, R"("class":)", R"("type":)"));
  }

  std::shared_ptr<const HttpResponse> response_;
  Reader reader_;
  bool rewritesClassKey_;
  std::shared_ptr<Done> done_;
  std::shared_ptr<const OffFrame::Piece> piece_;
};

Call::Call(std::string target, std::optional<std::string> payload, const CallOptions& options)
    : target_(std::move(target)), payload_(std::move(payload)), options_(options) {}

void Call::Start(std::unique_ptr<Call> call) { APIHelper::StartRoutine(Run(std::move(call))); }

std::string Call::Url() const {
  const std::string base = APIHelper::GetBaseGameServicesUrl();
  return base.empty() ? base : base + target_;
}

Routine Call::Run(std::unique_ptr<Call> call) {
  for (int tryCount = 1; call->IsWanted(); ++tryCount) {
    const Verdict verdict = co_await call->Try();
    if (verdict == Verdict::SessionExpired) co_await RefreshSessionIfExpired();
    if (verdict == Verdict::Ended || tryCount >= call->options_.tries) break;
    co_await RealSeconds(API_RETRY_DELAY_SECONDS);
  }
  if (!call->IsWanted()) {
    call->Abandon();
  } else {
    if (call->IsUncertain()) {
      call->MarkUnanswered(!call->lastTryLost_);
    } else if (call->anyTryLost_ && call->lastCode_ == ResultCode::SUCCESS) {
      call->MarkRepeatAnswered();
    }
    call->Finish();
  }
}

// Whether it worked is not examined: the next try will show.
Routine Call::RefreshSessionIfExpired() {
  const std::string accessToken = SignInState::GetAccessToken();
  if (accessToken.empty()) co_return;
  Routine renewal = Run(MakeSessionRenewal(accessToken));
  co_await renewal;
}

Task<Call::Verdict> Call::Try() {
  if (options_.waitsForCollectAll) co_await WaitForCollectAllGymEarningToFinish();

  const auto request = BuildRequest();
  if (!request) {
    co_await NextFrame();  // callers do not expect their callback before the call has returned
    Fail(ExceptionMessage("No usable result key is configured"));
    co_return Verdict::Ended;
  }

  if (options_.isLogged) LogApiCall(*request);
  const auto transfer = BeginTransfer(*request);
  co_await WaitFor(*transfer);
  if (!IsWanted()) co_return Verdict::Ended;

  // Replies are taken in the order in which they came, also when a large one is read meanwhile on another thread: a
  // small one that came after it waits for it.
  const OffFrame::Place place = OffFrame::TakePlace();
  Reading reading(transfer->TakeResponse(), ReplyReader(), options_.rewritesClassKey);
  const auto ready = [&] { return !IsWanted() || (reading.IsDone() && place.IsFirst()); };
  co_await Until(ready);
  co_return IsWanted() ? Read(reading) : Verdict::Ended;
}

// Built for every try, so that it carries a renewed session and a new vector. None when the body cannot be encrypted.
std::optional<HttpRequest> Call::BuildRequest() const {
  HttpRequest request{.method = payload_ ? HttpMethod::Post : HttpMethod::Get,
                      .url = Url(),
                      .body = payload_.value_or(""),
                      .timeoutSeconds = options_.timeoutSeconds,
                      .isRead = options_.onlyReads};
  SetRequestHeaders(request);
  if (!options_.encryptsBody) return request;

  const auto encrypted = CryptoHelper::Encrypt(request.body, SignInState::GetK());
  if (!encrypted) return std::nullopt;
  SetIVRequestHeaders(request, encrypted->iv);
  request.body = encrypted->cipherText;
  return request;
}

Routine Call::WaitFor(const HttpTransfer& transfer) {
  while (!transfer.IsDone() && IsWanted()) {
    if (options_.pollsProgress && !progress_) {
      co_await Seconds(PROGRESS_POLL_SECONDS);
    } else {
      Guarded("a progress callback", [&] { progress_(transfer.Progress()); });
      co_await NextFrame();
    }
  }
}

Call::Verdict Call::Read(Reading& reading) {
  const HttpResponse& response = reading.Response();
  Verdict verdict = options_.retriesLostReply ? Verdict::TryAgain : Verdict::Ended;
  std::optional<std::string> readError;
  lastTryLost_ = true;
  if (response.outcome != HttpOutcome::Success) {
    if (response.error == HTTP_NOT_SENT_AGAIN) {
      Log::Warning(
          Format("The connection closed before the answer to {0}, which the HTTP library did not send again on "
                 "another, as the server may have acted on it; whether it goes again is the call's own rule",
                 PathOf(target_)));
    }
    Fail(TransferFailureMessage(response, options_.explainsConnectionError));
  } else {
    try {
      if (!ReadResponseHeaders(response)) throw BadReply("The event count is not a number");
      lastCode_ = Accept(reading.Take());
      lastTryLost_ = false;
      verdict = Judge(lastCode_);
    } catch (const std::exception& error) {
      readError = error.what();
      // The error names the field, never what it held.
      Log::Warning(Format("The reply to {0} could not be read: {1}", PathOf(target_), *readError));
      Fail(ExceptionMessage(*readError));
    }
  }
  anyTryLost_ = anyTryLost_ || lastTryLost_;
  AfterTry(response, readError);
  if (response.outcome == HttpOutcome::Success) reading.LetGo();
  return verdict;
}

// A change may have been made when its last try went unanswered, and a refusal that follows an unanswered try may be
// the refusal of a repeat. The client cannot know; its caller asks the server.
bool Call::IsUncertain() const {
  if (lastTryLost_) return true;
  return anyTryLost_ && lastCode_ != ResultCode::SUCCESS && lastCode_ != ResultCode::SESSION_EXPIRED &&
         lastCode_ != ResultCode::CONCURRENT_SESSION;
}

Call::Verdict Call::Judge(const std::string& resultCode) const {
  if (options_.renewsSession && resultCode == ResultCode::SESSION_EXPIRED) return Verdict::SessionExpired;
  if (options_.retriesConcurrentSession && resultCode == ResultCode::CONCURRENT_SESSION) return Verdict::TryAgain;
  if (options_.retriesRefusal && resultCode != ResultCode::SUCCESS) return Verdict::TryAgain;
  return Verdict::Ended;
}

}  // namespace wendle
