#include "api/ask_again.h"

#include <utility>

namespace wendle {
namespace {

void Send(const Tracked& owner, std::function<void(const Callback&)> send, std::function<bool()> takenWithoutRecord,
          Callback done, bool mayAskAgain) {
  send(
      {&owner, [&owner, send, takenWithoutRecord = std::move(takenWithoutRecord), done = std::move(done), mayAskAgain] {
         if (mayAskAgain && takenWithoutRecord()) return Send(owner, send, takenWithoutRecord, done, false);
         done();
       }});
}

}  // namespace

void SendAskingAgainOnce(const Tracked& owner, std::function<void(const Callback&)> send,
                         std::function<bool()> takenWithoutRecord, Callback done) {
  Send(owner, std::move(send), std::move(takenWithoutRecord), std::move(done), true);
}

}  // namespace wendle
