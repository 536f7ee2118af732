/*
 * Tries a TLS connection to a host on a worker thread and hands back what it learned through a
 * future. An Attempt connects over TCP first and shakes hands only when that worked. Both phases
 * repeat non-blocking calls in one retry loop, under a single deadline and the thread's stop
 * token. The certificate is noted from inside the library's verification callback, so the result
 * holds it even when the handshake then fails.
 */
#include "platform/openssl/loadable/openssl_tls_probe.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "base/encoding.h"
#include "base/text.h"
#include "platform/c_handle.h"

namespace wendle {
namespace {

using Stopwatch = std::chrono::steady_clock;
using BioHandle = CHandle<BIO, BIO_free_all>;

constexpr std::chrono::milliseconds RETRY_PAUSE{5};

enum class Step { Done, Again, Failed };

// What one of the library's printing functions writes.
template <typename Print>
std::string Printed(Print print) {
  const BioHandle memory(BIO_new(BIO_s_mem()));
  print(memory.get());
  char* text = nullptr;
  // The text still belongs to the BIO, so it is copied into a string before `memory` frees it.
  const long length = BIO_get_mem_data(memory.get(), &text);
  return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "";
}

std::string NameText(const X509_NAME* name) {
  return Printed([&](BIO* out) { X509_NAME_print_ex(out, name, 0, XN_FLAG_RFC2253); });
}

std::string DateText(const ASN1_TIME* time) {
  return Printed([&](BIO* out) { ASN1_TIME_print_ex(out, time, ASN1_DTFLGS_ISO8601); });
}

TlsCertificate Describe(const X509* certificate) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  // SHA-256 fills 32 bytes of the buffer, which has room for the longest digest, so the text has
  // 64 hex digits.
  X509_digest(certificate, EVP_sha256(), digest.data(), &length);
  return {.subject = NameText(X509_get_subject_name(certificate)),
          .issuer = NameText(X509_get_issuer_name(certificate)),
          .notBefore = DateText(X509_get0_notBefore(certificate)),
          .notAfter = DateText(X509_get0_notAfter(certificate)),
          .sha256 = ToUpper(HexEncode({reinterpret_cast<const char*>(digest.data()), length}))};
}

// Takes the place of the library's own chain check, so it has to call `X509_verify_cert` itself:
// what it returns decides whether the handshake goes on. The result is filled in first, and so
// keeps the certificate of a peer that is then refused.
int RecordAndVerify(X509_STORE_CTX* chain, void* target) {
  auto& result = *static_cast<TlsProbeResult*>(target);
  result.peerAnswered = true;
  if (const X509* certificate = X509_STORE_CTX_get0_cert(chain)) result.certificate = Describe(certificate);
  return X509_verify_cert(chain);
}

// Takes the oldest error off the calling thread's queue. An empty queue gives 0, which has no
// reason text and so ends in the closing sentence. A system error carries an errno value, which is
// put into words by the system category.
std::string FirstErrorText() {
  const unsigned long error = ERR_get_error();
  if (ERR_SYSTEM_ERROR(error)) return std::system_category().message(ERR_GET_REASON(error));
  const char* reason = ERR_reason_error_string(error);
  return reason ? reason : "The connection was closed.";
}

class Attempt {
 public:
  // The clock starts here and covers both phases: with a limit of 3000 ms, a connect that took
  // 2000 leaves 1000 for the handshake.
  Attempt(std::stop_token stop, std::chrono::milliseconds limit)
      : stop_(std::move(stop)), deadline_(Stopwatch::now() + limit) {}

  TlsProbeResult Run(const std::string& host, int port) {
    BioHandle connection(BIO_new(BIO_s_connect()));
    if (!connection || !context_) throw std::runtime_error(FirstErrorText());
    if (Connect(connection.get(), host, port)) ShakeHands(std::move(connection), host);
    return result_;
  }

 private:
  bool Connect(BIO* connection, const std::string& host, int port) {
    BIO_set_conn_hostname(connection, host.c_str());
    BIO_set_conn_port(connection, std::to_string(port).c_str());
    // A blocking connect would keep `Repeat` from looking at the deadline and the stop token.
    BIO_set_nbio(connection, 1);
    return Repeat("SocketError", "TCP connect timeout", [&] {
      if (IsStillConnecting(connection)) return Step::Again;
      if (BIO_do_connect(connection) > 0) return Step::Done;
      return BIO_should_retry(connection) ? Step::Again : Step::Failed;
    });
  }

  // The library takes a socket without an error for a connected one, so it is asked only once the socket has news.
  static bool IsStillConnecting(BIO* connection) {
    // Before the first try there is no socket and the descriptor is negative, so the library is
    // asked at once. After that a poll without waiting gives 0 while nothing has happened; an
    // error counts as news too.
    pollfd waiting{.fd = static_cast<int>(BIO_get_fd(connection, nullptr)), .events = POLLOUT};
    return waiting.fd >= 0 && poll(&waiting, 1, 0) == 0;
  }

  void ShakeHands(BioHandle connection, const std::string& host) {
    SSL_CTX_set_default_verify_paths(context_.get());
    // The verify mode is copied into the connection by `SSL_new`, so it must be set before that.
    SSL_CTX_set_verify(context_.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context_.get(), RecordAndVerify, &result_);
    const CHandle<SSL, SSL_free> tls(SSL_new(context_.get()));
    // Ties the chain check to this host; without it a valid certificate for another name would
    // pass.
    if (!tls || SSL_set1_host(tls.get(), host.c_str()) != 1) throw std::runtime_error(FirstErrorText());
    // Names the host in the handshake, so that a server with several sites can choose the matching
    // certificate.
    SSL_set_tlsext_host_name(tls.get(), host.c_str());
    // `SSL_set_bio` takes over the transport, for reading and writing alike. It is released only
    // here, after the checks that may throw, so that it has exactly one owner throughout.
    BIO* transport = connection.release();
    SSL_set_bio(tls.get(), transport, transport);

    const bool completed = Repeat("AuthenticationError", "TLS handshake timeout", [&] {
      const int error = SSL_get_error(tls.get(), SSL_connect(tls.get()));
      if (error == SSL_ERROR_NONE) return Step::Done;
      return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? Step::Again : Step::Failed;
    });
    if (completed) result_.protocol = SSL_get_version(tls.get());
    // Asked after a failed handshake as well, since a refused certificate is often what made it
    // fail. Where no certificate came, the verdict is still OK and no cause is set.
    if (const long verdict = SSL_get_verify_result(tls.get()); verdict != X509_V_OK) {
      result_.cause = TlsFailure{"CertificateError", X509_verify_cert_error_string(verdict)};
    }
  }

  // Tries at least once, even when the deadline has already passed. A stop request leaves the loop
  // with the step at `Again`, as a passed deadline does, and both are recorded as a timeout.
  template <typename Try>
  bool Repeat(const char* failureKind, const char* timeoutMessage, Try attempt) {
    Step step = attempt();
    while (step == Step::Again && Stopwatch::now() < deadline_ && !stop_.stop_requested()) {
      std::this_thread::sleep_for(RETRY_PAUSE);
      step = attempt();
    }
    if (step == Step::Again) result_.failure = TlsFailure{"TimeoutError", timeoutMessage};
    if (step == Step::Failed) result_.failure = TlsFailure{failureKind, FirstErrorText()};
    return step == Step::Done;
  }

  std::stop_token stop_;
  Stopwatch::time_point deadline_;
  CHandle<SSL_CTX, SSL_CTX_free> context_{SSL_CTX_new(TLS_client_method())};
  TlsProbeResult result_;
};

// A write to a peer that has hung up would otherwise end the whole game.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  // The mask holds for the calling thread alone, so each worker sets its own; the write then fails
  // with an ordinary error.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

std::future<TlsProbeResult> OpenSslTlsProbe::Start(std::string host, int port, std::chrono::milliseconds limit) {
  // The `jthread` passes its stop token to the task, and an exception from `Run` ends up in the
  // future instead of ending the program. The future has to be taken before the task moves into
  // the thread.
  std::packaged_task<TlsProbeResult(std::stop_token)> probe(
      [host = std::move(host), port, limit](std::stop_token stop) {
        BlockBrokenPipeSignal();
        return Attempt(std::move(stop), limit).Run(host, port);
      });
  auto result = probe.get_future();
  workers_.emplace_back(std::move(probe));
  return result;
}

}  // namespace wendle
