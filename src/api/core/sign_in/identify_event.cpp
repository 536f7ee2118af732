// The post that tells the tracking service of a sign-in.
#include "api/api_helper.h"
#include "api/core/calls/call_log.h"
#include "api/core/calls/headers.h"
#include "api/core/calls/transfer.h"
#include "base/record_json.h"

namespace wendle {
namespace {

Ref<EventResponse> ReadEventResponse(const HttpResponse& response) {
  if (response.outcome != HttpOutcome::Success) return MakeRef<EventResponse>(TransferFailureMessage(response));
  try {
    return ReadRecord<EventResponse>(response.body);
  } catch (const JsonError& error) {
    return MakeRef<EventResponse>(ExceptionMessage(error.what()));
  }
}

Routine PostEvent(HttpRequest request, Callback callback) {
  SetTrackingRequestHeaders(request);
  LogApiCall(request);
  const HttpResponse response = co_await Exchange(request);
  APIHelper::Instance().sendIdentifyEventResponse = ReadEventResponse(response);
  callback();
}

}  // namespace

// Not a read: an event sent twice would be counted twice.
void SignInCalls::SendIdentifyEvent(const EventRequest& request, const Callback& callback) {
  APIHelper::StartRoutine(PostEvent(
      {.method = HttpMethod::Post, .url = APIHelper::GetTrackingUrl(), .body = WriteRecord(request)}, callback));
}

}  // namespace wendle
