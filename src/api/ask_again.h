// A change sent under its request id, to which the server answers a repeat with its first answer.
#pragma once

#include <functional>

#include "base/callback.h"

namespace wendle {

// Sends the change, and once more when `takenWithoutRecord` finds that the server took it without saying what it made
// of it: the caller then hears only the second answer, and the change is still made once. `done` runs while `owner`
// lives.
void SendAskingAgainOnce(const Tracked& owner, std::function<void(const Callback& answered)> send,
                         std::function<bool()> takenWithoutRecord, Callback done);

}  // namespace wendle
