// HTTP requests that run in the background and are polled from the main loop.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

struct HttpHeader {
  std::string name;
  std::string value;

  bool operator==(const HttpHeader&) const = default;
};

// The value of the first header of that name, in any letter case.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;  // An empty value is sent as such; one with a control character is left out.
  std::string body;
  int timeoutSeconds = 0;  // For the whole request. With 0, or beyond it, the client's whole limit applies.
  // A read may be sent again by the client itself, as when a kept connection closes before a byte of the answer. Any
  // other request may have been acted on already, so it is sent once, and such a connection ends it as a lost answer:
  // only its caller knows whether another try is safe.
  bool isRead = false;
};

enum class HttpOutcome {
  Success,
  ConnectionError,      // No answer: refused, timed out, cut off or not to be trusted.
  ProtocolError,        // A status of 400 or more.
  DataProcessingError,  // An answer that cannot be decoded or is too large to keep.
};

std::string_view HttpOutcomeName(HttpOutcome outcome);

// The time within which the request ends, arrived or not: its own, and never longer than the client's whole limit.
int TimeLimitSeconds(const HttpRequest& request);

struct HttpResponse {
  // An answer that arrived whole; its outcome and error text follow from the status.
  static HttpResponse Answered(int status, std::string body, std::vector<HttpHeader> headers = {});
  static HttpResponse Failed(HttpOutcome outcome, std::string error);

  HttpOutcome outcome = HttpOutcome::ConnectionError;
  int status = 0;     // 0 when there was no answer.
  std::string error;  // Empty on success. It never holds the address, whose query may be secret.
  std::vector<HttpHeader> headers;
  std::string body;
};

// A request under way. Destroying it aborts the request. It must not outlive its client.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;

  // The share of the answer that has arrived, from 0 to 1.
  virtual float Progress() const = 0;

  // Meaningful once the transfer is done.
  virtual const HttpResponse& Response() const = 0;
  // Once it is done, for a caller that keeps the response beyond the transfer: `Response` may no longer hold it then.
  virtual HttpResponse TakeResponse() { return Response(); }
};

class HttpClient {
 public:
  static constexpr int CONNECT_LIMIT_SECONDS = 15;
  static constexpr int SILENCE_LIMIT_SECONDS = 60;
  // However slowly an answer keeps coming, a request ends by then: a trickle never falls silent for long.
  static constexpr int WHOLE_LIMIT_SECONDS = 120;

  virtual ~HttpClient() = default;

  // The transfer is never done before the next `Update`, not even for a malformed address.
  virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;

  virtual void Update() = 0;
};

}  // namespace wendle
