// The pieces from which an endpoint's way of reading its reply is made.
#pragma once

#include <string>
#include <string_view>

#include "api/core/calls/call.h"
#include "base/record_json.h"
#include "data/records/envelopes.h"

namespace wendle {

inline constexpr auto SUCCESS_MESSAGE = "Success";
inline constexpr auto EMPTY_REPLY = "The reply is empty";

template <class Response>
Ref<Response> Failure(const std::string& message) {
  const auto reply = MakeRef<Response>();
  reply->resultCode = ResultCode::FAILURE;
  reply->resultMessage = message;
  return reply;
}

// For a change that is not sent again: its caller can then tell a refusal, after which nothing changed, from a reply
// that was lost, after which the change may have been made.
template <class Response>
Ref<Response> Unanswered(const std::string& message) {
  const auto reply = Failure<Response>(message);
  reply->resultCode = ResultCode::UNANSWERED;
  return reply;
}

template <class Response>
Ref<Response> MarkSuccess(const Ref<Response>& reply) {
  reply->resultCode = ResultCode::SUCCESS;
  reply->resultMessage = SUCCESS_MESSAGE;
  return reply;
}

// Unlike ReadRecord, it fails the try on an empty body.
template <class Response>
Ref<Response> ReadRequired(std::string_view body) {
  const auto reply = ReadRecord<Response>(body);
  if (!reply) throw BadReply(EMPTY_REPLY);
  return reply;
}

// The code that the server sent, as opposed to that of a wrapper.
inline std::string ServerCode(const Reply& reply) { return reply.resultCode; }

template <std::derived_from<Reply> Response>
std::string ServerCode(const ResponseWrapper<Response>& wrapper) {
  return wrapper.response.OrEmpty().resultCode;
}

}  // namespace wendle
