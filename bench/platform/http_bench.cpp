// What a request costs the HTTP client over loopback, against a server that keeps its connections open and answers at
// once: a change, which may go out only once, and a read, which the client may send again, one after the other on the
// same kept connection. The time is that of one change and one read; `per_request` is half of it, in seconds.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/descriptor.h"
#include "platform/linux/loaded_network.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

// Answers every request that ends its head, on as many connections as it is given, and closes none of them.
class KeepingServer {
 public:
  KeepingServer() : listener_(ListenOnLoopback(port_, SOCK_CLOEXEC)), thread_([this] { Serve(); }) {}

  KeepingServer(const KeepingServer&) = delete;
  KeepingServer& operator=(const KeepingServer&) = delete;

  ~KeepingServer() {
    stopping_ = true;
    thread_.join();
  }

  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Connections() const { return connections_; }

 private:
  struct Connection {
    Descriptor socket;
    std::string received;
  };

  void Serve() {
    std::vector<Connection> connections;
    while (!stopping_) {
      std::vector<pollfd> watched{{.fd = listener_.Number(), .events = POLLIN, .revents = 0}};
      for (const Connection& connection : connections) {
        watched.push_back({.fd = connection.socket.Number(), .events = POLLIN, .revents = 0});
      }
      constexpr int PATIENCE_MS = 20;
      if (poll(watched.data(), watched.size(), PATIENCE_MS) <= 0) continue;
      if (watched[0].revents & POLLIN) {
        connections.push_back({Descriptor(accept4(listener_.Number(), nullptr, nullptr, SOCK_CLOEXEC)), {}});
        ++connections_;
      }
      for (std::size_t i = 1; i < watched.size(); ++i) {
        if (watched[i].revents) Read(connections[i - 1]);
      }
    }
  }

  static void Read(Connection& connection) {
    std::array<char, 4096> chunk;
    const ssize_t length = recv(connection.socket.Number(), chunk.data(), chunk.size(), 0);
    if (length <= 0) return;
    connection.received.append(chunk.data(), static_cast<std::size_t>(length));
    for (std::size_t end; (end = connection.received.find("\r\n\r\n")) != std::string::npos;) {
      connection.received.erase(0, end + 4);
      send(connection.socket.Number(), ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
    }
  }

  int port_ = 0;  // written as the listener is made
  Descriptor listener_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;
  std::thread thread_;
};

bool Exchange(HttpClient& client, const HttpRequest& request) {
  const auto transfer = client.Send(request);
  while (!transfer->IsDone()) client.Update();
  return transfer->Response().outcome == HttpOutcome::Success;
}

void AChangeAndAReadOnAKeptConnection(benchmark::State& state) {
  const KeepingServer server;
  LoadedHttpClient client(NetworkLibrary());
  const HttpRequest change{.url = server.Address("/use-item?id=1"), .headers = {{"sid", "s"}}};
  const HttpRequest read{.url = server.Address("/get-account?id=1"), .headers = {{"sid", "s"}}, .isRead = true};
  if (!Exchange(client, read)) state.SkipWithError("The server did not answer.");
  for (auto _ : state) {
    if (!Exchange(client, change) || !Exchange(client, read)) state.SkipWithError("A request went unanswered.");
  }
  if (server.Connections() != 1) state.SkipWithError("The connection was not kept.");
  constexpr int REQUESTS = 2;
  state.counters["per_request"] =
      benchmark::Counter(REQUESTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AChangeAndAReadOnAKeptConnection)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
