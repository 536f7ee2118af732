// A row of the endpoint tables, and the call that is made from one. Only the families' own files include this.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "api/api_helper.h"
#include "api/core/calls/call.h"
#include "api/core/calls/reply_reading.h"
#include "api/core/calls/transfer.h"

namespace wendle {

template <class Response>
struct Endpoint {
  using Reader = Ref<Response> (*)(std::string_view body);
  using FailureMaker = Ref<Response> (*)(const std::string& message);
  using Keeper = void (*)(const Ref<Response>& reply);

  const char* path;
  Ref<Response> APIHelper::*field = nullptr;  // where the reply is kept, if anywhere
  CallOptions options = {};
  // From the body alone, as a large one is read on another thread: whatever the endpoint does on every reply that it
  // reads, to the session or the settings, is for `keep`, which runs on the frame before the reply is kept.
  Reader read = ReadRecord<Response>;
  FailureMaker fail = Failure<Response>;
  Keeper keep = nullptr;
};

// A row takes its reply type from its field.
template <class Response, class Family>
Endpoint(const char*, Ref<Response> Family::*, CallOptions = {}, typename Endpoint<Response>::Reader = nullptr,
         typename Endpoint<Response>::FailureMaker = nullptr, typename Endpoint<Response>::Keeper = nullptr)
    -> Endpoint<Response>;

template <class Response>
class EndpointCall : public Call {
 public:
  // Takes either kind of callback: one that reads the field, or one that is handed the reply.
  class Completion {
   public:
    Completion(const Callback& callback) : plain_(callback) {}
    Completion(const CallbackOf<Ref<Response>>& callback) : typed_(callback) {}

    void operator()(const Ref<Response>& reply) const { typed_ ? typed_(reply) : plain_(); }

   private:
    Callback plain_;
    CallbackOf<Ref<Response>> typed_;
  };

  EndpointCall(const Endpoint<Response>& endpoint, const Query& query, const Completion& completion)
      : Call(endpoint.path + WriteQuery(query, endpoint.options.escaping), std::nullopt, endpoint.options),
        endpoint_(endpoint),
        completion_(completion) {}

  EndpointCall(const Endpoint<Response>& endpoint, const std::string& payload, const Completion& completion)
      : Call(endpoint.path, payload, endpoint.options), endpoint_(endpoint), completion_(completion) {}

 protected:
  const Ref<Response>& LastReply() const { return reply_; }

  void Keep(const Ref<Response>& reply) {
    reply_ = reply;
    if (endpoint_.field) APIHelper::Instance().*endpoint_.field = reply;
  }

  Reader ReplyReader() const override {
    return [read = endpoint_.read](std::string_view body) { return std::any(read(body)); };
  }

  std::string Accept(std::any reply) override {
    const auto read = std::any_cast<Ref<Response>>(std::move(reply));
    if (endpoint_.keep) endpoint_.keep(read);
    Keep(read);
    return ServerCode(reply_.OrEmpty());
  }

  void Fail(const std::string& message) override { Keep(endpoint_.fail(message)); }

  // A session that expired or is held elsewhere is the answer, whatever came before it.
  void MarkUnanswered(bool refused) override {
    if constexpr (std::derived_from<Response, Reply>) {
      const bool aboutSession = reply_ && (reply_->resultCode == ResultCode::SESSION_EXPIRED ||
                                           reply_->resultCode == ResultCode::CONCURRENT_SESSION);
      if (reply_ && !aboutSession) {
        reply_->resultCode = ResultCode::UNANSWERED;
        reply_->refusedAfterLoss = refused;
      }
    }
  }

  void MarkRepeatAnswered() override {
    if constexpr (std::derived_from<Response, Reply>) {
      if (reply_) reply_->answersARepeat = true;
    }
  }

  void Finish() override {
    if constexpr (std::derived_from<Response, Reply>) {
      if (reply_) reply_->endpoint = endpoint_.path;
    }
    Keep(reply_);  // another call may have written the field while the session was being renewed
    completion_(reply_);
  }

 private:
  Endpoint<Response> endpoint_;
  Completion completion_;
  Ref<Response> reply_;
};

template <class Response>
void Get(const Endpoint<Response>& endpoint, const Query& query, const Callback& callback) {
  Call::Start(std::make_unique<EndpointCall<Response>>(endpoint, query, callback));
}

// The record is written here, once, so every try sends the same text.
template <class Response, class Record>
void Post(const Endpoint<Response>& endpoint, const Record& request,
          const typename EndpointCall<Response>::Completion& completion) {
  Call::Start(std::make_unique<EndpointCall<Response>>(endpoint, WriteRecord(request), completion));
}

}  // namespace wendle
