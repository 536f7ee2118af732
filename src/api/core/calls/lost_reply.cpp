#include "api/core/calls/lost_reply.h"

#include "api/api_helper.h"
#include "base/format.h"
#include "base/log.h"

namespace wendle {

bool AnswerWasLost(const Reply* reply) {
  return reply && (reply->resultCode == ResultCode::UNANSWERED || reply->answersARepeat);
}

std::string LostAt(const Reply* reply, std::string_view named) {
  const std::string& lost = APIHelper::Instance().lastUnansweredPath;
  return AnswerWasLost(reply) && !lost.empty() ? lost : std::string(named);
}

std::string WhatWasLost(const Reply* reply) {
  if (!reply) return "no reply was kept";
  if (reply->resultCode == ResultCode::UNANSWERED) {
    return reply->refusedAfterLoss ? "a try went unanswered, and the next was refused" : "no answer came";
  }
  if (reply->answersARepeat) return "the yes answered a repeat, after a try that went unanswered";
  return "the yes came without its record";
}

void LogSettled(std::string_view endpoint, const Reply* reply, std::string_view check, std::string_view found) {
  Log::Warning(Format("{0}: {1}; the {2} {3}", std::string(endpoint), WhatWasLost(reply), std::string(check),
                      std::string(found)));
}

void LogRepeatSettled(std::string_view named, const Reply* reply, bool complete) {
  const bool incomplete = reply && reply->IsSuccess() && !complete;
  if (!AnswerWasLost(reply) && !incomplete) return;
  std::string_view found = FOUND_MADE;
  if (reply->resultCode == ResultCode::UNANSWERED) {
    found = "went unanswered too, and the change stays unchecked until the next press";
  } else if (!reply->IsSuccess()) {
    found = "was refused";
  } else if (!complete) {
    found = "shows the change made, without its record";
  }
  LogSettled(LostAt(reply, named), reply, "answer under the same request id", found);
}

}  // namespace wendle
