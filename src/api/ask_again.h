// A change sent under its request id, to which the server answers a repeat with its first answer.
#pragma once

#include <functional>

#include "base/callback.h"
#include "data/records/envelopes.h"

namespace wendle {

// Sends the change, and once more when `answer` is a yes that does not hold its record (`recorded` is false), so that
// the server took it without saying what it made of it: the caller then hears only the second answer, and the change is
// still made once. The log's one line tells of an answer lost or a record missing on the way, and what the last answer
// showed. `done` runs while `owner` lives.
void SendAskingAgainOnce(const Tracked& owner, std::function<void(const Callback& answered)> send,
                         std::function<Ref<const Reply>()> answer, std::function<bool()> recorded, Callback done);

}  // namespace wendle
