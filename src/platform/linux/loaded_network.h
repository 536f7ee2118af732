// The HTTP client and the TLS probe of the network module, which is opened with the first request or probe. Without
// the module a request fails as it would without a network, and so does a probe.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/http.h"
#include "platform/linux/loaded_library.h"
#include "platform/tls_probe.h"

namespace wendle {

// The module beside the programs' folder, shared by the client and the probe.
LoadedLibrary& NetworkLibrary();

class LoadedHttpClient final : public HttpClient {
 public:
  explicit LoadedHttpClient(LoadedLibrary& module) : module_(module) {}
  ~LoadedHttpClient() override;

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Update() override;

 private:
  LoadedLibrary& module_;
  std::unique_ptr<HttpClient> client_;
  bool tried_ = false;
  std::uint64_t updates_ = 0;  // Tells a request that cannot be sent when the next update has come.
};

class LoadedTlsProbe final : public TlsProbe {
 public:
  explicit LoadedTlsProbe(LoadedLibrary& module) : module_(module) {}
  ~LoadedTlsProbe() override;

  // The probe's library, which this opens: only the diagnosis asks, just before it probes.
  std::string LibraryName() const override;
  std::future<TlsProbeResult> Start(std::string host, int port, std::chrono::milliseconds limit) override;

 private:
  TlsProbe* Probe() const;

  LoadedLibrary& module_;
  mutable std::unique_ptr<TlsProbe> probe_;
  mutable bool tried_ = false;
};

}  // namespace wendle
