/*
 * Runs three network probes one after the other and joins their results into one text report. Each
 * probe is a task that returns its own section as finished lines, so a failed step shows up in the
 * report instead of ending the run. The routine awaits them in a fixed order, stores the report
 * and then replaces the debug panel's log with it.
 */
#include "login/diagnostics/resolve_dns_controller.h"

#include <chrono>

#include "api/api_helper.h"
#include "api/core/calls/transfer.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/nodes/node.h"
#include "engine/time.h"
#include "login/diagnostics/debug_controller.h"
#include "platform/platform.h"
#include "platform/tls_probe.h"
#include "platform/url.h"

namespace wendle {
namespace {

using namespace std::chrono_literals;

constexpr int TLS_PORT = 443;
constexpr auto TLS_LIMIT = 5000ms;
// The probe keeps its limit itself, except while it is stuck looking up the host's name.
constexpr double TLS_PATIENCE_SECONDS = std::chrono::duration<double>(TLS_LIMIT + 500ms).count();
constexpr int RESOLVER_TIMEOUT_SECONDS = 10;

// An address that does not parse gives an empty host with port 443, so callers get a Url to work
// with in either case.
Url GameServer() { return Url::Parse(APIHelper::GetBaseGameServicesUrl()).value_or(Url{.port = TLS_PORT}); }

Task<std::string> ProbeHeartbeat() {
  const std::string base = APIHelper::GetBaseGameServicesUrl();
  // An empty base stays an empty URL; adding the path to it would leave a bare "check-heartbeat".
  const HttpRequest request{.url = base.empty() ? "" : base + "check-heartbeat", .isRead = true};
  const HttpResponse response = co_await Exchange(request);

  std::string lines = Format("Result: {0}\nHTTP: {1}\nError: {2}\n", HttpOutcomeName(response.outcome), response.status,
                             response.error);
  // These headers hint at whether a proxy or cache answered in place of the server. A missing one
  // still gets its line, with nothing after the colon.
  for (const char* header : {"Via", "X-Cache", "X-Amz-Cf-Pop", "Date"}) {
    lines += Format("{0}: {1}\n", header, FindHeader(response.headers, header).value_or(""));
  }
  co_return lines;
}

// Writes just the parts that the probe got to, so a handshake that broke off can list a
// certificate and a failure together. The missing certificate is mentioned only if the peer
// answered; otherwise there was no one to provide it.
std::string Describe(const TlsProbeResult& result) {
  std::string lines;
  if (const auto& certificate = result.certificate) {
    lines += Format("[CERT] Subject={0}\n[CERT] Issuer={1}\n", certificate->subject, certificate->issuer);
    lines += Format("[CERT] NotBefore={0}, NotAfter={1}\n", certificate->notBefore, certificate->notAfter);
    lines += Format("[CERT] SHA256={0}\n", certificate->sha256);
  } else if (result.peerAnswered) {
    lines += "[CERT] No certificate object provided.\n";
  }
  if (!result.protocol.empty()) lines += Format("[TLS] Authenticated. Protocol={0}\n", result.protocol);
  if (result.failure) lines += Format("[TLS] EX: {0}: {1}\n", result.failure->kind, result.failure->message);
  if (result.cause) lines += Format("[TLS] Inner: {0}: {1}\n", result.cause->kind, result.cause->message);
  return lines;
}

// Builds a result by hand so that this timeout reads like the probe's own failures: "[TLS] EX:
// TimeoutError: TCP connect timeout".
std::string DescribeConnectTimeout() {
  return Describe({.failure = TlsFailure{"TimeoutError", "TCP connect timeout"}});
}

Task<std::string> ProbeTls() {
  if (!APIHelper::IsUsingHttpsEndpoint() || APIHelper::IsUsingLocalhostEndpoint()) {
    co_return "Skipped because the current endpoint is localhost/http.\n";
  }
  const Url server = GameServer();
  auto probe = Platform::Instance().tlsProbe.Start(server.host, server.port, TLS_LIMIT);
  const double deadline = Time::UnscaledNow() + TLS_PATIENCE_SECONDS;
  // The probe is polled once a frame with a zero wait, because a blocking wait would freeze the
  // game. After 5.5 seconds, the limit of 5 plus half a second of grace, the routine stops waiting
  // and reports a timeout.
  while (probe.wait_for(0s) != std::future_status::ready) {
    if (Time::UnscaledNow() >= deadline) co_return DescribeConnectTimeout();
    co_await NextFrame();
  }
  // Taking the result from the future rethrows what the worker threw. It is caught here so that
  // the section stays empty and the resolver probe still runs.
  try {
    co_return Describe(probe.get());
  } catch (const std::exception& error) {
    Log::Error(Format("[Diag] Worker exception: {0}", error.what()));
    co_return "";
  }
}

Task<std::string> ProbeResolver() {
  if (APIHelper::IsUsingLocalhostEndpoint()) co_return "Skipped because the current endpoint is localhost.\n";
  const std::string& resolver = APIHelper::Settings().resolverUrl;
  // The host is escaped because it becomes a query value: for "play.example" the URL ends in
  // "?name=play.example&type=A".
  HttpRequest request{.url = resolver.empty() ? "" : resolver + "?name=" + EscapeUri(GameServer().host) + "&type=A",
                      .timeoutSeconds = RESOLVER_TIMEOUT_SECONDS,
                      .isRead = true};
  request.headers.push_back({"accept", "application/dns-json"});
  const HttpResponse response = co_await Exchange(request);

  const Json answer = Json::TryParse(response.body).value_or(Json());
  // Only the first answer is read. If the request failed or there is no text at this place, the
  // section stays empty under its heading.
  const Json& address = answer["Answer"][0]["data"];
  if (response.outcome != HttpOutcome::Success || !address.IsText()) co_return "";
  co_return "Resolved: " + address.AsText() + "\n";
}

}  // namespace

Routine ResolveDNSController::CallRunDiagnostics() {
  // Counts the runs, since a second one can start before the first ends. With two under way the
  // count goes 1, 2, 1, 0, and the notice hides only at 0.
  progressNotice->SetActive(++running_ > 0);
  std::string report = "=== Network Diagnostics ===\n";
  report += co_await ProbeHeartbeat();
  report += "\n--- TLS Probe (" + Platform::Instance().tlsProbe.LibraryName() + ") ---\n";
  report += co_await ProbeTls();
  report += "\n--- DNS over HTTPS (A records) ---\n";
  report += co_await ProbeResolver();
  progressNotice->SetActive(--running_ > 0);

  // Stored before the panel is filled, because CompleteResolveDNS reads the report from this
  // field. Of overlapping runs, the last to finish leaves its report here.
  diagnostics = report;
  CompleteResolveDNS();
}

void ResolveDNSController::CompleteResolveDNS() {
  debugController->logs.clear();
  debugController->AddLog(diagnostics);
  debugController->DisplayDebugPanel();
}

}  // namespace wendle
