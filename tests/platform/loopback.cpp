/*
 * Plays a server whose every byte a test chooses, and runs openssl as a TLS server. Received()
 * drives the plain one: it accepts a connection when none is open, then reads one chunk, so a test
 * polls it before Write() has a client to answer. What was received accumulates over connections.
 */
#include "loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>

#include "support/platform/real_system.h"

namespace wendle {
namespace {

sockaddr_in LoopbackAt(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(static_cast<in_port_t>(port)), .sin_addr{htonl(INADDR_LOOPBACK)}};
}

bool IsListening(int port) {
  const sockaddr_in address = LoopbackAt(port);
  const Descriptor client(socket(AF_INET, SOCK_STREAM, 0));
  return connect(client.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(ListenOnLoopback(port_, SOCK_NONBLOCK | SOCK_CLOEXEC)) {}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

const std::string& LoopbackServer::Received() {
  if (!connection_.IsOpen()) connection_ = Descriptor(accept(listener_.Number(), nullptr, nullptr));
  std::array<char, 4096> chunk;
  // On Linux an accepted socket does not inherit the listener's non-blocking mode, so this flag
  // keeps a poll from waiting.
  const ssize_t length = recv(connection_.Number(), chunk.data(), chunk.size(), MSG_DONTWAIT);
  if (length > 0) received_.append(chunk.data(), static_cast<std::size_t>(length));
  // Only an orderly close reads as 0; silence gives -1, which leaves the client counted as
  // present.
  clientHungUp_ = length == 0;
  return received_;
}

bool LoopbackServer::ClientHungUp() {
  Received();
  return clientHungUp_;
}

void LoopbackServer::Write(const std::string& bytes) {
  send(connection_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackServer::HangUp() { connection_ = {}; }

SelfSignedServer::SelfSignedServer() {
  const std::string key = folder_ / "key.pem";
  RunCommand(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost -keyout " +
      key + " -out " + CertificateFile() + " 2>&1");
  process_ = children_
                 .Start({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_),
                         "-key", key, "-cert", CertificateFile()})
                 .value();
  // Start() returns before openssl has bound its port, and a client that came too early would be
  // refused.
  if (!WaitUntil([this] { return IsListening(port_); })) throw std::runtime_error("The TLS server did not start.");
}

}  // namespace wendle
