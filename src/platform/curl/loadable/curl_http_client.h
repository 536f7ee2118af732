// The HTTP client on libcurl. It verifies every TLS peer and host name.
#pragma once

#include <memory>

#include "platform/http.h"

namespace wendle {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Update() override;

 private:
  struct Connections;

  std::unique_ptr<Connections> connections_;
};

}  // namespace wendle
