// What the call engine knows of the last answer that was lost, for the one line of the log that tells how the reload
// after it settled the outcome.
#pragma once

#include <string>

namespace wendle {

// The path of the endpoint, without its query, whose call last ended with an answer lost: set as such a call hands its
// reply to its callback, and so read there. Empty before any.
const std::string& LastUnansweredPath();

}  // namespace wendle
