// The game's own HTTP client, which also tells the test whether any of its requests is under way.
#pragma once

#include <memory>
#include <vector>

#include "platform/http.h"

namespace wendle {

class WatchedHttpClient final : public HttpClient {
 public:
  explicit WatchedHttpClient(std::unique_ptr<HttpClient> client) : client_(std::move(client)) {}

  // Whether a transfer is neither done nor aborted.
  bool IsBusy() const;

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Update() override { client_->Update(); }

 private:
  class Transfer;

  std::unique_ptr<HttpClient> client_;
  std::vector<const HttpTransfer*> transfers_;
};

}  // namespace wendle
