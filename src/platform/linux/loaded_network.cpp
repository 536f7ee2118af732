#include "platform/linux/loaded_network.h"

#include <utility>

#include "base/files.h"
#include "platform/loadable/network_module.h"

namespace wendle {
namespace {

constexpr const char* MISSING = "The network library is missing.";

// A request that the missing module cannot send, which fails with the next update.
class UnsentTransfer final : public HttpTransfer {
 public:
  explicit UnsentTransfer(const std::uint64_t& updates) : updates_(updates), sentAt_(updates) {}

  bool IsDone() const override { return updates_ > sentAt_; }
  float Progress() const override { return IsDone() ? 1 : 0; }
  const HttpResponse& Response() const override { return response_; }

 private:
  const std::uint64_t& updates_;
  std::uint64_t sentAt_;
  HttpResponse response_ = HttpResponse::Failed(HttpOutcome::ConnectionError, MISSING);
};

// What the module makes, or null where it or the function is missing. The module says so in the log.
template <typename Object, typename Factory>
std::unique_ptr<Object> MakeFrom(LoadedLibrary& module, const char* name) {
  Factory* const make = module.Find<Factory>(name);
  return std::unique_ptr<Object>(make ? make() : nullptr);
}

}  // namespace

LoadedLibrary& NetworkLibrary() {
  static LoadedLibrary module(ProgramFolder() + "/" + NetworkModule::FILE, "connecting to servers");
  return module;
}

// The transfers, which must not outlive their client, are gone by now.
LoadedHttpClient::~LoadedHttpClient() = default;

std::unique_ptr<HttpTransfer> LoadedHttpClient::Send(HttpRequest request) {
  if (!std::exchange(tried_, true)) {
    client_ = MakeFrom<HttpClient, NetworkModule::NewHttpClient>(module_, NetworkModule::NEW_HTTP_CLIENT);
  }
  if (!client_) return std::make_unique<UnsentTransfer>(updates_);
  return client_->Send(std::move(request));
}

void LoadedHttpClient::Update() {
  ++updates_;
  if (client_) client_->Update();
}

LoadedTlsProbe::~LoadedTlsProbe() = default;

TlsProbe* LoadedTlsProbe::Probe() const {
  if (!std::exchange(tried_, true))
    probe_ = MakeFrom<TlsProbe, NetworkModule::NewTlsProbe>(module_, NetworkModule::NEW_TLS_PROBE);
  return probe_.get();
}

std::string LoadedTlsProbe::LibraryName() const {
  const TlsProbe* probe = Probe();
  return probe ? probe->LibraryName() : "none";
}

std::future<TlsProbeResult> LoadedTlsProbe::Start(std::string host, int port, std::chrono::milliseconds limit) {
  if (TlsProbe* probe = Probe()) return probe->Start(std::move(host), port, limit);
  std::promise<TlsProbeResult> missing;
  missing.set_value({.failure = TlsFailure{"LibraryError", MISSING}});
  return missing.get_future();
}

}  // namespace wendle
