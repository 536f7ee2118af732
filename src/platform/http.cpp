/*
 * Builds the responses that report a whole answer or a failure, and answers small questions about
 * headers, outcomes and time limits. Nothing here keeps state or touches the network.
 */
#include "platform/http.h"

#include <utility>

#include "base/text.h"

namespace wendle {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

}  // namespace

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (const HttpHeader& header : headers) {
    if (EqualsIgnoreCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

std::string_view HttpOutcomeName(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Success: return "Success";
    case HttpOutcome::ConnectionError: return "ConnectionError";
    case HttpOutcome::ProtocolError: return "ProtocolError";
    case HttpOutcome::DataProcessingError: return "DataProcessingError";
  }
  // Only a value outside the enum gets here, and its name is empty.
  return {};
}

int TimeLimitSeconds(const HttpRequest& request) {
  const int own = request.timeoutSeconds;
  // A limit of 30 stays 30, while 0, a negative one and 300 all become 120.
  return own > 0 && own < HttpClient::WHOLE_LIMIT_SECONDS ? own : HttpClient::WHOLE_LIMIT_SECONDS;
}

HttpResponse HttpResponse::Answered(int status, std::string body, std::vector<HttpHeader> headers) {
  // A 404 keeps its headers and body beside the error "HTTP 404". Any status below 400, a redirect
  // included, counts as success.
  const bool refused = status >= FIRST_ERROR_STATUS;
  return {.outcome = refused ? HttpOutcome::ProtocolError : HttpOutcome::Success,
          .status = status,
          .error = refused ? "HTTP " + std::to_string(status) : "",
          .headers = std::move(headers),
          .body = std::move(body)};
}

HttpResponse HttpResponse::Failed(HttpOutcome outcome, std::string error) {
  HttpResponse response;
  response.outcome = outcome;
  response.error = std::move(error);
  return response;
}

}  // namespace wendle
