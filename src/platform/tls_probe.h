// Tries a TLS handshake with a host in the background and tells how it went, for the network diagnosis.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace wendle {

struct TlsCertificate {
  std::string subject;
  std::string issuer;
  std::string notBefore;
  std::string notAfter;
  std::string sha256;  // Of the DER encoding, in upper-case hexadecimal.
};

struct TlsFailure {
  std::string kind;
  std::string message;
};

struct TlsProbeResult {
  bool peerAnswered = false;                  // The handshake came as far as the server's certificate.
  std::optional<TlsCertificate> certificate;  // Also one that was not trusted.
  std::string protocol;                       // Empty unless the handshake was completed.
  std::optional<TlsFailure> failure;
  std::optional<TlsFailure> cause;
};

class TlsProbe {
 public:
  virtual ~TlsProbe() = default;

  virtual std::string LibraryName() const = 0;

  // The limit covers the connection and the handshake together. The future may be dropped at any time
  // without waiting.
  virtual std::future<TlsProbeResult> Start(std::string host, int port, std::chrono::milliseconds limit) = 0;
};

}  // namespace wendle
