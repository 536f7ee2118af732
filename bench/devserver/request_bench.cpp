// The development server answers each request under one lock, so no body may keep it busy for long: checking a body
// with many keys should take time in proportion to them. Nor may clients that send their headers slowly hold up the
// game's own calls: the heartbeat should answer in a few milliseconds beside 40 of them, and beside more of them than
// the server has places for.
//
// Nor may large bodies leave the server program larger than before: after rounds of more of them at once than its
// budget holds, its resident memory should be back near where it started.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/numbers.h"
#include "devserver/server.h"
#include "devserver/socket/listener.h"
#include "platform/linux/child_processes.h"
#include "support/base/temporary_folder.h"
#include "support/platform/virtual_display.h"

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

// In MB, of the program's resident memory now ("VmRSS") or at its height ("VmHWM").
double MemoryOf(pid_t program, std::string_view field) {
  const std::string status = ReadFile("/proc/" + std::to_string(program) + "/status").value_or("");
  const std::size_t at = status.find(field);
  return at == status.npos ? 0 : std::strtod(status.c_str() + at + field.size(), nullptr) / 1024;
}

// Each client sends a creature query of 32 MiB, which the server reads whole, and then reads its answer.
void PostLargeBody(int port) {
  constexpr std::size_t BYTES = 32 << 20;
  const std::string opening = R"({"query":")";
  std::string body = opening + std::string(BYTES - opening.size() - 2, 'x') + R"("})";
  const int client = Connect(port);
  Send(client, "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n");
  // A refused one is answered at once, and the rest of its body is cut off.
  Send(client, body);
  char block[4096];
  while (recv(client, block, sizeof block, 0) > 0) {
  }
  close(client);
}

// The server program as it is shipped, with sixteen bodies at once in every round, of which its budget holds two.
void MemoryAfterLargeBodies(benchmark::State& state) {
  const TemporaryFolder data;
  ChildProcesses children;
  const auto [server, line] = StartAndReadLine(
      children, {ProgramFolder() + "/wendle-devserver", "--data", data.Path(), "--port", "0", "--site-port", "0"});
  const std::string address = line.substr(line.find("127.0.0.1:") + 10);
  const int port = ParseInt(address.substr(0, address.find(' '))).value_or(0);
  const double before = MemoryOf(server, "VmRSS:");
  for (auto _ : state) {
    for (int round = 0; round < state.range(0); ++round) {
      std::vector<std::thread> clients;
      for (int i = 0; i < 16; ++i) clients.emplace_back(PostLargeBody, port);
      for (std::thread& client : clients) client.join();
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  state.counters["beforeMB"] = before;
  state.counters["peakMB"] = MemoryOf(server, "VmHWM:");
  state.counters["afterMB"] = MemoryOf(server, "VmRSS:");
  children.Stop(server);
  waitpid(server, nullptr, 0);
}
BENCHMARK(MemoryAfterLargeBodies)->Arg(26)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wendle
