// The words with which the HTTP layer ends a request that is not a read, when the kept connection that carried it
// closed before a byte of its answer: it is stopped from sending the request again, since the server may have acted
// on it. The call engine logs such a stop.
#pragma once

namespace wendle {

inline constexpr const char* HTTP_NOT_SENT_AGAIN =
    "The connection closed before the answer, and the request is not sent again";

}  // namespace wendle
