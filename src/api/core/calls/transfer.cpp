/*
 * Starts HTTP transfers, waits for them inside a routine, and both writes and recognises the
 * messages of client-side failures. A failure is told apart by its text alone, so the functions
 * that write a message and the one that classifies it must agree on how it begins.
 */
#include "api/core/calls/transfer.h"

#include "engine/routines/routine.h"
#include "engine/time.h"
#include "platform/platform.h"

namespace wendle {
namespace {

constexpr std::string_view EXCEPTION = "Exception";

// Like a real transfer it ends no sooner than the next frame, so a callback never runs inside the call that asked for
// it.
class UnsentTransfer final : public HttpTransfer {
 public:
  bool IsDone() const override { return Time::FrameCount() > startFrame_; }
  float Progress() const override { return 0; }
  const HttpResponse& Response() const override { return response_; }

 private:
  // The frame in which the transfer was made. One made in frame 10 is not done for the rest of
  // frame 10 and is done from frame 11 on.
  std::int64_t startFrame_ = Time::FrameCount();
  HttpResponse response_ = HttpResponse::Failed(HttpOutcome::ConnectionError, "No address is configured");
};

}  // namespace

std::unique_ptr<HttpTransfer> BeginTransfer(const HttpRequest& request) {
  if (request.url.empty()) return std::make_unique<UnsentTransfer>();
  return Platform::Instance().http.Send(request);
}

Task<HttpResponse> Exchange(const HttpRequest& request) {
  const auto transfer = BeginTransfer(request);
  co_await UntilDone(*transfer);
  co_return transfer->Response();
}

std::string TransferFailureMessage(const HttpResponse& response, bool explainsConnectionError) {
  const std::string kind(HttpOutcomeName(response.outcome));
  if (response.outcome == HttpOutcome::ConnectionError && !explainsConnectionError) return kind;
  return kind + " [" + response.error + "]";
}

std::string ExceptionMessage(std::string_view cause) {
  return std::string(EXCEPTION) + " [" + std::string(cause) + "]";
}

ClientFailure ClientFailureOf(std::string_view message) {
  // Only the beginning is compared, so the detail in brackets may be present or left out.
  // "Exception [The reply is empty]" counts as Unreadable through its first word.
  const auto madeFor = [message](HttpOutcome outcome) { return message.starts_with(HttpOutcomeName(outcome)); };
  if (madeFor(HttpOutcome::ConnectionError) || madeFor(HttpOutcome::ProtocolError)) return ClientFailure::Unreachable;
  if (madeFor(HttpOutcome::DataProcessingError) || message.starts_with(EXCEPTION)) {
    return ClientFailure::Unreadable;
  }
  return ClientFailure::None;
}

}  // namespace wendle
