/*
 * Sends a change and judges its reply: a yes without its record leads to one more sending, and
 * anything else is logged and ends in `done`. Both rounds run through the same function, told
 * apart by whether `first` is null.
 */
#include "api/ask_again.h"

#include <memory>
#include <utility>

#include "api/core/calls/lost_reply.h"

namespace wendle {
namespace {

constexpr auto UNNAMED_CHANGE = "a change sent under its request id";
// What answers the repeat of such a change: the server's first answer.
constexpr auto SAME_REQUEST_ID = "answer under the same request id";

// Shared by both rounds: each answer callback holds a reference, so the functions outlive the call
// that started them.
struct Asking {
  std::function<void(const Callback&)> send;
  std::function<Ref<const Reply>()> answer;
  std::function<bool()> recorded;
  Callback done;
};

// `first` is the yes without its record, once the change has been asked after again.
void Send(const Tracked& owner, std::shared_ptr<const Asking> asking, Ref<const Reply> first) {
  asking->send({&owner, [&owner, asking, first] {
                  const Ref<const Reply> reply = asking->answer();
                  // `recorded` runs only after a reply that is there and successful, so it may
                  // read that reply without a null check.
                  const bool takenWithoutRecord = reply && reply->IsSuccess() && !asking->recorded();
                  // Passing the reply on makes `first` non-null, so a second yes without a record
                  // is logged and handed over, not sent a third time.
                  if (!first && takenWithoutRecord) return Send(owner, asking, reply);
                  if (first) {
                    LogSettled(EndpointOf(first.Get(), UNNAMED_CHANGE), first.Get(), SAME_REQUEST_ID,
                               FoundByAnswer(reply.Get()));
                  } else {
                    LogAnswerSettled(UNNAMED_CHANGE, reply.Get(), !takenWithoutRecord, SAME_REQUEST_ID);
                  }
                  asking->done();
                }});
}

}  // namespace

void SendAskingAgainOnce(const Tracked& owner, std::function<void(const Callback&)> send,
                         std::function<Ref<const Reply>()> answer, std::function<bool()> recorded, Callback done) {
  Send(owner,
       std::make_shared<const Asking>(Asking{std::move(send), std::move(answer), std::move(recorded), std::move(done)}),
       nullptr);
}

}  // namespace wendle
