/*
 * Runs the TLS probe against loopback servers: one with a self-signed certificate, one that stays
 * silent and a port without a listener. Each start takes its own time limit, and get() waits for
 * its outcome.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "loopback.h"
#include "platform/linux/loaded_network.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

using namespace std::chrono_literals;

TEST(RealTlsProbe, AcceptsOnlyATrustedCertificateForTheRightNameButListsAny) {
  const SelfSignedServer server;
  LoadedTlsProbe probe{NetworkLibrary()};

  const TlsProbeResult untrusted = probe.Start("localhost", server.Port(), 20s).get();
  EXPECT_EQ(untrusted.certificate.value().subject, "CN=localhost");
  const std::string fingerprint =
      RunCommand("openssl x509 -noout -fingerprint -sha256 -in " + server.CertificateFile());
  // openssl prints the digest as colon-separated pairs after an equals sign, so the colons go
  // before comparing.
  EXPECT_THAT(ReplaceAll(fingerprint, ":", ""), testing::EndsWith("=" + untrusted.certificate->sha256 + "\n"));
  EXPECT_EQ(untrusted.protocol, "");
  EXPECT_EQ(untrusted.failure.value().kind, "AuthenticationError");
  EXPECT_EQ(untrusted.cause.value().message, "self-signed certificate");

  // The same probe accepts the certificate from here on, so the variable must count at each start,
  // not just at construction.
  const ScopedVariable trust("SSL_CERT_FILE", server.CertificateFile().c_str());
  const TlsProbeResult trusted = probe.Start("localhost", server.Port(), 20s).get();
  EXPECT_EQ(trusted.protocol, "TLSv1.3");
  EXPECT_FALSE(trusted.failure);
  // Trust alone is not enough: the certificate names localhost, not this address.
  EXPECT_EQ(probe.Start("127.0.0.1", server.Port(), 20s).get().protocol, "");
}

TEST(RealTlsProbe, TheLimitCoversTheHandshakeAndARefusalIsTold) {
  const LoopbackServer silent;
  // The temporary server is gone after this statement, which leaves its port without a listener.
  const int nobodyListens = LoopbackServer().Port();
  LoadedTlsProbe probe{NetworkLibrary()};
  EXPECT_EQ(probe.Start("127.0.0.1", silent.Port(), 500ms).get().failure.value().message, "TLS handshake timeout");
  EXPECT_EQ(probe.Start("127.0.0.1", nobodyListens, 20s).get().failure.value().message, "Connection refused");

  // Nobody waits for this one, and the probe's end must not either.
  probe.Start("127.0.0.1", silent.Port(), 1h);
}

}  // namespace
}  // namespace wendle
