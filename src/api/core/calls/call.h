// The one engine behind every endpoint: tries, waits, failures and the renewal of an expired session.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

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
  // Reads and keeps the reply, and answers the server's result code. Throws when the body is unusable.
  virtual std::string Accept(const std::string& body) = 0;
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

  static Routine Run(std::unique_ptr<Call> call);
  static Routine RefreshSessionIfExpired();
  Task<Verdict> Try();
  std::optional<HttpRequest> BuildRequest() const;
  Routine WaitFor(const HttpTransfer& transfer);
  Verdict Read(const HttpResponse& response);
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
