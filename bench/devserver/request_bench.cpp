// The development server's handlers reach the world one at a time, so no body may keep one busy for long: checking a
// body with many keys should take time in proportion to them. A large body should cost its own client alone: beside
// two clients that send bodies of 32 MiB without a session, the heartbeat should wait a few milliseconds, at most 50 in
// the median. Nor may clients that send their headers slowly hold up the game's own calls: the heartbeat should answer
// in a few milliseconds beside 40 of them, and beside more of them than the server has places for.
//
// A heartbeat and a read of the account on a kept connection should cost no save of the world, a heartbeat no more
// than twice a missing address, and a connection kept open after its requests should hold a few hundred kB at most.
//
// Nor may large bodies leave the server program larger than before: after rounds of more of them at once than its
// budget holds, its resident memory should be back near where it started.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "devserver/server.h"
#include "devserver/socket/listener.h"
#include "platform/linux/child_processes.h"
#include "support/base/temporary_folder.h"
#include "support/platform/virtual_display.h"
#include "support/process_memory.h"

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

// The server program as it is shipped, on a data folder of its own.
class ShippedServer {
 public:
  ShippedServer() {
    const auto [started, line] = StartAndReadLine(
        children_, {ProgramFolder() + "/wendle-devserver", "--data", data_.Path(), "--port", "0", "--site-port", "0"});
    program_ = started;
    const std::string address = line.substr(line.find("127.0.0.1:") + 10);
    port_ = ParseInt(address.substr(0, address.find(' '))).value_or(0);
  }
  ShippedServer(const ShippedServer&) = delete;
  ShippedServer& operator=(const ShippedServer&) = delete;
  ~ShippedServer() {
    children_.Stop(program_);
    waitpid(program_, nullptr, 0);
  }

  pid_t Program() const { return program_; }
  int Port() const { return port_; }
  std::string LauncherToken(const std::string& username) const {
    return ReadFile(data_ / ("tokens/" + username)).value_or("");
  }

 private:
  TemporaryFolder data_;
  ChildProcesses children_;
  pid_t program_ = 0;
  int port_ = 0;
};

// A client that keeps its connection open from request to request, as the game does.
class KeptConnection {
 public:
  explicit KeptConnection(int port) : socket_(Connect(port)) {}
  KeptConnection(const KeptConnection&) = delete;
  KeptConnection& operator=(const KeptConnection&) = delete;
  ~KeptConnection() { close(socket_); }

  // The body of the answer; none unless it has that status on a connection that stays open.
  std::optional<std::string> Get(const std::string& target, int status = 200) {
    Send(socket_, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nsid: " + sid_ + "\r\n\r\n");
    std::size_t headEnd = 0;
    while ((headEnd = received_.find("\r\n\r\n")) == received_.npos) {
      if (!Receive()) return std::nullopt;
    }
    const std::string head = received_.substr(0, headEnd);
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t at = head.find(LENGTH);
    if (!head.starts_with(fmt::format("HTTP/1.1 {} ", status)) || at == head.npos ||
        head.find("Connection: close") != head.npos) {
      return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(std::strtoull(head.c_str() + at + LENGTH.size(), nullptr, 10));
    const std::size_t end = headEnd + 4 + length;
    while (received_.size() < end) {
      if (!Receive()) return std::nullopt;
    }
    std::string body = received_.substr(headEnd + 4, length);
    received_.erase(0, end);
    return body;
  }

  // Signs in with the launcher token; the later requests carry the session. Answers the account's id.
  std::string SignIn(const std::string& token) {
    const Json reply = Json::Parse(Get("/game-services/get-account-by-access-token?accessToken=" + token).value_or(""));
    sid_ = reply["session"]["id"].AsText();
    return reply["data"]["id"].AsText();
  }

 private:
  bool Receive() {
    char block[16 << 10];
    const ssize_t count = recv(socket_, block, sizeof block, 0);
    if (count <= 0) return false;
    received_.append(block, static_cast<std::size_t>(count));
    return true;
  }

  int socket_;
  std::string sid_;
  std::string received_;
};

// What the game asks most often: the heartbeat, and the account, on the connection that it keeps open. Neither changes
// the world, so neither should cost a save of it.
void OnAKeptConnection(benchmark::State& state, bool readsAccount) {
  const ShippedServer server;
  KeptConnection connection(server.Port());
  const std::string accountId = connection.SignIn(server.LauncherToken("veteran"));
  const std::string target =
      readsAccount ? "/game-services/get-account-full?id=" + accountId : "/game-services/check-heartbeat";
  for (auto _ : state) {
    if (!connection.Get(target)) state.SkipWithError("refused");
  }
}
void HeartbeatOnAKeptConnection(benchmark::State& state) { OnAKeptConnection(state, false); }
void AccountReadOnAKeptConnection(benchmark::State& state) { OnAKeptConnection(state, true); }
BENCHMARK(HeartbeatOnAKeptConnection)->Unit(benchmark::kMillisecond);
BENCHMARK(AccountReadOnAKeptConnection)->Unit(benchmark::kMillisecond);

// What a request costs that the server finds no call for, which reaches no part of the world: the least that a
// heartbeat could cost.
void MissingAddressOnAKeptConnection(benchmark::State& state) {
  const ShippedServer server;
  KeptConnection connection(server.Port());
  connection.SignIn(server.LauncherToken("veteran"));
  for (auto _ : state) {
    if (!connection.Get("/game-services/no-such-call", 404)) state.SkipWithError("answered otherwise");
  }
}
BENCHMARK(MissingAddressOnAKeptConnection)->Unit(benchmark::kMillisecond);

// Each client signs in, which changes the world, reads its account and sends a heartbeat, and then keeps its connection
// open without a word, as any local visitor may. What the program holds for each of them should be small.
void MemoryOfIdleKeptConnections(benchmark::State& state) {
  const ShippedServer server;
  const std::string token = server.LauncherToken("newcomer");
  const auto play = [&](KeptConnection& connection) {
    const std::string accountId = connection.SignIn(token);
    return connection.Get("/game-services/get-account-full?id=" + accountId) &&
           connection.Get("/game-services/check-heartbeat");
  };
  {
    // The first requests make what the program keeps however many clients there are.
    KeptConnection first(server.Port());
    if (!play(first)) state.SkipWithError("refused");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double before = StatusMegabytes("VmRSS:", server.Program());
  std::vector<std::unique_ptr<KeptConnection>> kept;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      kept.push_back(std::make_unique<KeptConnection>(server.Port()));
      if (!play(*kept.back())) state.SkipWithError("refused");
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double after = StatusMegabytes("VmRSS:", server.Program());
  state.counters["beforeMB"] = before;
  state.counters["afterMB"] = after;
  state.counters["perConnectionKB"] = (after - before) * 1024 / static_cast<double>(kept.size());
}
BENCHMARK(MemoryOfIdleKeptConnections)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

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

// A body of 32 MiB, nearly all of it numbers as many as the limits of a parse allow, for a call that needs a session,
// sent without one: refused, but only once the whole of it has been read.
std::string CostlyBodyWithoutSession() {
  constexpr std::size_t BYTES = 32 << 20;
  constexpr std::size_t ROW_ENTRIES = 100'000;
  std::string body = R"({"data":{"ziboIds":[]},"rest":[[)";
  for (std::size_t entries = 0; body.size() + 16 < BYTES; ++entries) {
    if (entries == ROW_ENTRIES) {
      body.back() = ']';
      body += ",[";
      entries = 0;
    }
    body += "1234567890,";
  }
  body.back() = ']';
  return body + "]}";
}

// Two clients send such bodies one after another, each on a connection of its own, while a third sends heartbeats on
// the connection that it keeps, as the game does. A large request should cost its own client alone: the heartbeat's
// wait should stay near what it is without them.
void HeartbeatBesideLargeBodies(benchmark::State& state) {
  constexpr int MOST_BODIES = 40;  // of each client
  const ShippedServer server;
  const std::string body = CostlyBodyWithoutSession();
  const std::string head = fmt::format(
      "POST /game-services/update-enlist-zibos HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\nConnection: close\r\n\r\n",
      body.size());
  std::atomic<bool> enough = false;
  std::atomic<int> refused = 0;
  const auto flood = [&] {
    for (int sent = 0; sent < MOST_BODIES && !enough; ++sent) {
      const int client = Connect(server.Port());
      Send(client, head);
      Send(client, body);
      char block[4096];
      const ssize_t first = recv(client, block, sizeof block, 0);
      if (first > 0 && std::string_view(block, first).find("expired") != std::string_view::npos) ++refused;
      while (recv(client, block, sizeof block, 0) > 0) {
      }
      close(client);
    }
  };
  std::vector<std::thread> clients;
  for (int i = 0; i < 2; ++i) clients.emplace_back(flood);
  KeptConnection connection(server.Port());
  // The first bodies are on their way before the first heartbeat.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::vector<double> waits;
  for (auto _ : state) {
    const auto sent = std::chrono::steady_clock::now();
    if (!connection.Get("/game-services/check-heartbeat")) state.SkipWithError("refused");
    waits.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
    // Spread over the flood rather than queued one behind the other.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  enough = true;
  for (std::thread& client : clients) client.join();
  std::ranges::sort(waits);
  state.counters["medianMs"] = waits[waits.size() / 2];
  state.counters["worstMs"] = waits.back();
  state.counters["bodiesRefused"] = refused.load();
}
BENCHMARK(HeartbeatBesideLargeBodies)->Iterations(60)->Unit(benchmark::kSecond);

// Sixteen bodies at once in every round, of which the budget of the program as shipped holds two.
void MemoryAfterLargeBodies(benchmark::State& state) {
  const ShippedServer server;
  const double before = StatusMegabytes("VmRSS:", server.Program());
  for (auto _ : state) {
    for (int round = 0; round < state.range(0); ++round) {
      std::vector<std::thread> clients;
      for (int i = 0; i < 16; ++i) clients.emplace_back(PostLargeBody, server.Port());
      for (std::thread& client : clients) client.join();
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  state.counters["beforeMB"] = before;
  state.counters["peakMB"] = StatusMegabytes("VmHWM:", server.Program());
  state.counters["afterMB"] = StatusMegabytes("VmRSS:", server.Program());
}
BENCHMARK(MemoryAfterLargeBodies)->Arg(26)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wendle
