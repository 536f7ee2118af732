#include "api/core/calls/lost_reply.h"

#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

// Whether an answer on the way to this reply was lost.
bool AnswerWasLost(const Reply* reply) {
  return reply && (reply->resultCode == ResultCode::UNANSWERED || reply->answersARepeat);
}

// In words, what of the reply was lost, or that none was kept.
std::string WhatWasLost(const Reply* reply) {
  if (!reply) return "no reply was kept";
  if (reply->resultCode == ResultCode::UNANSWERED) {
    return reply->refusedAfterLoss ? "a try went unanswered, and the next was refused" : "no answer came";
  }
  if (reply->answersARepeat) return "the yes answered a repeat, after a try that went unanswered";
  return "the yes came without its record";
}

}  // namespace

std::string EndpointOf(const Reply* reply, std::string_view named) {
  return reply && !reply->endpoint.empty() ? reply->endpoint : std::string(named);
}

void LogSettled(std::string_view endpoint, const Reply* reply, std::string_view check, std::string_view found) {
  Log::Warning(Format("{0}: {1}; the {2} {3}", std::string(endpoint), WhatWasLost(reply), std::string(check),
                      std::string(found)));
}

std::string_view FoundByAnswer(const Reply* reply) {
  // A refusal after a try that went unanswered was an answer all the same.
  if (!reply || (reply->resultCode == ResultCode::UNANSWERED && !reply->refusedAfterLoss)) {
    return "went unanswered, and the change stays unchecked";
  }
  return reply->IsSuccess() ? FOUND_MADE : "was refused";
}

void LogAnswerSettled(std::string_view named, const Reply* reply, bool recorded, std::string_view check) {
  if (!AnswerWasLost(reply) && !(reply && reply->IsSuccess() && !recorded)) return;
  LogSettled(EndpointOf(reply, named), reply, check, FoundByAnswer(reply));
}

}  // namespace wendle
