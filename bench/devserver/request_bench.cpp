// The development server answers each request under one lock, so no body may keep it busy for long: checking a body
// with many keys should take time in proportion to them. Nor may clients that send their headers slowly hold up the
// game's own calls: the heartbeat should answer in a few milliseconds beside 40 of them, and beside more of them than
// the server has places for.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "devserver/server.h"
#include "devserver/socket/listener.h"

namespace wendle {
namespace {

std::string QueryWithKeys(int keys) {
  std::string body = R"({"query":"{ zibo (ziboId: \"100\") { id }}")";
  for (int i = 0; i < keys; ++i) body += ",\"k" + std::to_string(i) + "\":0";
  return body + "}";
}

void CreatureQueryWithManyKeys(benchmark::State& state) {
  const SystemClock clock;
  devserver::Server server(devserver::World::Installed(), clock);
  const devserver::Request request{devserver::Method::Post,
                                   "/graphql",
                                   {{"Content-Type", "application/json"}},
                                   QueryWithKeys(static_cast<int>(state.range(0)))};
  for (auto _ : state) {
    if (server.Handle(request).status != devserver::Status::OK) state.SkipWithError("refused");
  }
}
BENCHMARK(CreatureQueryWithManyKeys)->Arg(40'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

int Connect(int port) {
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return client;
}

void Send(int client, std::string_view bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void HeartbeatBesideSlowClients(benchmark::State& state) {
  const SystemClock clock;
  devserver::Server server(devserver::World::Installed(), clock);
  devserver::Listener listener(0);
  listener.Start([&server](const devserver::Request& request) { return server.Handle(request); });
  std::vector<int> slow;
  for (int i = 0; i < state.range(0); ++i) {
    slow.push_back(Connect(listener.Port()));
    Send(slow.back(), "GET /game-services/check-heartbeat HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  for (auto _ : state) {
    const int client = Connect(listener.Port());
    // Read to its end, which the server would otherwise hold open for the next request.
    Send(client, "GET /game-services/check-heartbeat HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    char block[4096];
    const ssize_t first = recv(client, block, sizeof block, 0);
    if (first <= 0 || !std::string_view(block, first).starts_with("HTTP/1.1 200 ")) state.SkipWithError("refused");
    while (recv(client, block, sizeof block, 0) > 0) {
    }
    close(client);
    for (const int waiting : slow) Send(waiting, "X-Slow: 1\r\n");
  }
  for (const int waiting : slow) close(waiting);
}
BENCHMARK(HeartbeatBesideSlowClients)->Arg(0)->Arg(40)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
