// The shapes that most requests, replies and lists share.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"

namespace wendle {

// The result codes that the client itself tests for or reports.
namespace ResultCode {
inline constexpr const char* SUCCESS = "0";
inline constexpr const char* FAILURE = "1";
inline constexpr const char* SESSION_EXPIRED = "4";
inline constexpr const char* CONCURRENT_SESSION = "5";
// The client's own, for a change whose answer never came or could not be read: the server may have made it.
inline constexpr const char* UNANSWERED = "-1";
}  // namespace ResultCode

// How nearly every reply begins. Screens show the message of a failure unchanged.
struct Reply {
  std::string resultCode;
  std::string resultMessage;
  RECORD_FIELDS(resultCode, resultMessage)
  // The client's own: a yes that came to a repeat, after a try whose answer was lost. Its record tells what the repeat
  // did, which for a payout is nothing.
  bool answersARepeat = false;
  // The client's own: beside UNANSWERED, the last try was answered with this refusal, which is the refusal of a
  // repeat when an earlier try that went unanswered made the change, and a real one when none did.
  bool refusedAfterLoss = false;
  // The client's own: the endpoint that answered, without its query, which may hold a secret.
  std::string endpoint;

  bool IsSuccess() const { return resultCode == ResultCode::SUCCESS; }
};
using GenericResponse = Reply;

// A reply with one record, which may be absent even on success.
template <class T>
struct DataReply : Reply {
  Ref<T> data;
  RECORD_FIELDS_AFTER(Reply, data)
};

// A reply with a list of records.
template <class T>
struct ListReply : Reply {
  std::vector<Ref<T>> data;
  RECORD_FIELDS_AFTER(Reply, data)
};

// A reply without result fields.
template <class T>
struct BareReply {
  Ref<T> data;
  RECORD_FIELDS(data)
};

// Built by the client around a reply: its own code reports the transfer, and `response` keeps the server's.
template <class T>
struct ResponseWrapper : Reply {
  Ref<T> response;
  RECORD_FIELDS_AFTER(Reply, response)
};

template <class T>
struct Request {
  T data;
  RECORD_FIELDS(data)
};

// The server wraps its lists in an object.
template <class T>
struct ItemList {
  std::vector<Ref<T>> items;
  RECORD_FIELDS(items)
};

}  // namespace wendle
