// An HTTP client without a network: a function answers each request, and the test's clock decides when.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/http.h"

namespace wendle {

class FakeHttpClient final : public HttpClient {
 public:
  // Requests are still handled, but their replies wait. A held request runs into no time limit of the client's own.
  void Hold() { holding_ = true; }
  void Release() { holding_ = false; }

  // Transfers that are neither done nor aborted.
  int Pending() const;

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Update() override;

  // Called at the first `Update` after a request was sent. With no handler the connection is refused; with no answer
  // the request hangs until it times out.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> handler;

  // Seconds that a reply takes. It is read after the handler ran, so the handler may set it for its own request.
  double delay = 0;
  // Read in the same way: a request that has no answer keeps receiving a few bytes at a time, so that no silence ends
  // it, only the whole time of the request.
  bool trickles = false;

  std::vector<HttpRequest> requests;

 private:
  struct Exchange;
  class Transfer;

  void Advance(Exchange& exchange);

  std::vector<std::weak_ptr<Exchange>> exchanges_;
  bool holding_ = false;
};

}  // namespace wendle
