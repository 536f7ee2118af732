/*
 * Wraps each transfer of the real client in one that enters itself in a shared list and leaves it
 * on destruction, so `IsBusy` can ask all that still exist. The wrappers refer to the list inside
 * the client, which must outlive them.
 */
#include "support/platform/watched_http_client.h"

#include <algorithm>

namespace wendle {

class WatchedHttpClient::Transfer final : public HttpTransfer {
 public:
  Transfer(std::unique_ptr<HttpTransfer> transfer, std::vector<const HttpTransfer*>& transfers)
      : transfer_(std::move(transfer)), transfers_(transfers) {
    transfers_.push_back(transfer_.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The entry goes before `transfer_` is freed, as members are destroyed after this body; the list
  // never holds a dangling pointer.
  ~Transfer() override { std::erase(transfers_, transfer_.get()); }

  bool IsDone() const override { return transfer_->IsDone(); }
  float Progress() const override { return transfer_->Progress(); }
  const HttpResponse& Response() const override { return transfer_->Response(); }
  HttpResponse TakeResponse() override { return transfer_->TakeResponse(); }

 private:
  std::unique_ptr<HttpTransfer> transfer_;
  std::vector<const HttpTransfer*>& transfers_;
};

bool WatchedHttpClient::IsBusy() const {
  // With no transfers left the answer is false.
  return std::ranges::any_of(transfers_, [](const HttpTransfer* transfer) { return !transfer->IsDone(); });
}

std::unique_ptr<HttpTransfer> WatchedHttpClient::Send(HttpRequest request) {
  return std::make_unique<Transfer>(client_->Send(std::move(request)), transfers_);
}

}  // namespace wendle
