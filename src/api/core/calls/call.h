// The one engine behind every endpoint: tries, waits, failures and the renewal of an expired session.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "api/core/calls/call_options.h"
#include "base/callback.h"
#include "engine/routines/task.h"
#include "platform/http.h"

namespace wendle {

// Thrown for an answer that arrived but is of no use. It fails the try.
class BadReply : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One call, from its first try to its callback. Subclasses know the type of the reply.
class Call {
 public:
  // A call with a payload is a POST, any other a GET. `target` is the path and query below the base address.
  Call(std::string target, std::optional<std::string> payload, const CallOptions& options);
  virtual ~Call() = default;

  static void Start(std::unique_ptr<Call> call);

  void ReportProgressTo(const CallbackOf<float>& progress) { progress_ = progress; }
  // Empty while no server is configured.
  std::string Url() const;
  const std::optional<std::string>& Payload() const { return payload_; }

 protected:
  // Reads a body into the records of a reply, from the text alone: a large one is read on another thread, so the reader
  // touches nothing that the frames use. Throws when the body is unusable.
  using Reader = std::function<std::any(std::string_view body)>;
  virtual Reader ReplyReader() const = 0;
  // Keeps what the reader made, on the frame, together with what the call does with every reply, and answers the
  // server's result code. Throws when the reply is unusable.
  virtual std::string Accept(std::any reply) = 0;
  // Keeps a reply of the client's own making.
  virtual void Fail(const std::string& message) = 0;
  virtual void AfterTry(const HttpResponse& /*response*/, const std::optional<std::string>& /*readError*/) {}
  virtual void Finish() = 0;

  // Asked at every step. Once it is false nothing more is sent or read, and `Abandon` takes the place of `Finish`.
  virtual bool IsWanted() const { return true; }
  virtual void Abandon() {}
  // Marks the kept reply as one after which the server may or may not have made the change; `refused` when the last
  // try was answered with a refusal.
  virtual void MarkUnanswered(bool /*refused*/) {}
  // Marks the kept reply as a yes to a repeat.
  virtual void MarkRepeatAnswered() {}

 private:
  enum class Verdict { Ended, TryAgain, SessionExpired };
  class Reading;

  static Routine Run(std::unique_ptr<Call> call);
  static Routine RefreshSessionIfExpired();
  Task<Verdict> Try();
  std::optional<HttpRequest> BuildRequest() const;
  Routine WaitFor(const HttpTransfer& transfer);
  Verdict Read(Reading& reading);
  Verdict Judge(const std::string& resultCode) const;
  bool IsUncertain() const;

  std::string target_;
  std::optional<std::string> payload_;
  CallOptions options_;
  CallbackOf<float> progress_;
  // Of the tries so far: whether one went unanswered, and what the last one came to.
  bool anyTryLost_ = false;
  bool lastTryLost_ = false;
  std::string lastCode_;
};

}  // namespace wendle
