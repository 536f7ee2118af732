// The TLS probe on OpenSSL. Each probe has a worker thread that owns all it touches.
#pragma once

#include <thread>
#include <vector>

#include "platform/tls_probe.h"

namespace wendle {

class OpenSslTlsProbe final : public TlsProbe {
 public:
  std::string LibraryName() const override { return "OpenSSL"; }
  std::future<TlsProbeResult> Start(std::string host, int port, std::chrono::milliseconds limit) override;

 private:
  std::vector<std::jthread> workers_;  // Stopped and awaited before the program takes the library down.
};

}  // namespace wendle
