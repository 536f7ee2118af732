/*
 * Requests become exchanges that the `Transfer` given to the caller owns and the client merely
 * watches, so dropping the transfer aborts the request. `Send` only records; the work happens in
 * `Update`, which asks the handler once for each exchange and then compares its age on the test's
 * clock with the delay and the time limits.
 */
#include "support/platform/fake_http_client.h"

#include <algorithm>

#include "base/clock.h"

namespace wendle {

struct FakeHttpClient::Exchange {
  double SecondsOld() const { return static_cast<double>(Clock::Instance().NowMs() - sentMs) / 1000; }

  HttpRequest request;
  std::int64_t sentMs = Clock::Instance().NowMs();
  std::optional<HttpResponse> reply;
  double delay = 0;
  bool trickles = false;
  bool handled = false;
  bool done = false;
};

class FakeHttpClient::Transfer final : public HttpTransfer {
 public:
  explicit Transfer(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

  bool IsDone() const override { return exchange_->done; }
  // Throws while there is no reply yet, so callers check `IsDone` first.
  const HttpResponse& Response() const override { return exchange_->reply.value(); }
  HttpResponse TakeResponse() override { return std::move(exchange_->reply.value()); }

  float Progress() const override {
    if (exchange_->done) return 1;
    // An exchange has no delay before its first `Update`, and none if its reply is immediate;
    // dividing by it then would give no usable number.
    return exchange_->delay > 0 ? static_cast<float>(std::min(exchange_->SecondsOld() / exchange_->delay, 1.0)) : 0;
  }

 private:
  std::shared_ptr<Exchange> exchange_;
};

int FakeHttpClient::Pending() const {
  return static_cast<int>(std::ranges::count_if(exchanges_, [](const auto& watched) {
    const auto exchange = watched.lock();
    return exchange && !exchange->done;
  }));
}

std::unique_ptr<HttpTransfer> FakeHttpClient::Send(HttpRequest request) {
  requests.push_back(request);
  auto exchange = std::make_shared<Exchange>(std::move(request));
  exchanges_.push_back(exchange);
  return std::make_unique<Transfer>(std::move(exchange));
}

void FakeHttpClient::Update() {
  std::erase_if(exchanges_, [](const auto& watched) { return watched.expired(); });
  // The loop runs over a copy because a handler may send further requests, which would grow
  // `exchanges_` underneath it. The locked pointer keeps an exchange alive even if its transfer is
  // dropped meanwhile.
  for (const auto& watched : std::vector(exchanges_)) {
    if (const auto exchange = watched.lock(); exchange && !exchange->done) Advance(*exchange);
  }
}

void FakeHttpClient::Advance(Exchange& exchange) {
  if (!exchange.handled) {
    exchange.handled = true;
    exchange.reply = handler ? handler(exchange.request)
                             : HttpResponse::Failed(HttpOutcome::ConnectionError, "Couldn't connect to server");
    exchange.delay = delay;
    exchange.trickles = trickles;
  }
  const bool ownLimit = exchange.request.timeoutSeconds > 0;
  const int whole = TimeLimitSeconds(exchange.request);
  // Silence ends a request early unless bytes keep trickling in; then only its whole time counts.
  const int limit = exchange.trickles ? whole : std::min(whole, SILENCE_LIMIT_SECONDS);
  const double age = exchange.SecondsOld();
  // A delay beyond the limit loses even if the clock jumps past both: with a limit of 20 and a
  // delay of 30, an update at 40 seconds still times out. A held reply within its limit is
  // delivered after `Release`, whatever its age by then.
  if (exchange.reply && !holding_ && age >= exchange.delay && exchange.delay <= limit) {
    exchange.done = true;
  } else if (age >= limit && (ownLimit || !holding_)) {
    exchange.reply = HttpResponse::Failed(HttpOutcome::ConnectionError, "Timeout was reached");
    exchange.done = true;
  }
}

}  // namespace wendle
