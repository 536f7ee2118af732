// wendle-devserver: serves the game's API and its web site on this machine until it is told to stop.
#include <fmt/format.h>
#include <malloc.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/encoding.h"
#include "base/log.h"
#include "base/numbers.h"
#include "devserver/core/http.h"
#include "devserver/core/world.h"
#include "devserver/server.h"
#include "devserver/socket/listener.h"

namespace wendle::devserver {
namespace {

constexpr auto USAGE =
    "usage: wendle-devserver --data DIR [--port 8088] [--site-port 3000] | --help\n"
    "A port of 0 takes any free one.\n";
constexpr int MAX_PORT = 65535;
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

struct Arguments {
  std::string dataFolder;
  int port = 8088;
  int sitePort = 3000;
};

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  if (words.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i < words.size(); i += 2) {
    const int port = ParseInt(words[i + 1]).value_or(-1);
    const bool isPort = port >= 0 && port <= MAX_PORT;
    if (words[i] == "--data") {
      arguments.dataFolder = words[i + 1];
    } else if (words[i] == "--port" && isPort) {
      arguments.port = port;
    } else if (words[i] == "--site-port" && isPort) {
      arguments.sitePort = port;
    } else {
      return std::nullopt;
    }
  }
  return arguments.dataFolder.empty() ? std::nullopt : std::optional(arguments);
}

// Blocked before any thread starts, so that only the wait in Serve sees them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Arguments& arguments) {
  // A large block, such as a body or the text read from it, has pages of its own, which go back to the system when it
  // is freed. Left to itself the allocator raises this bound to the largest block freed so far, and keeps bodies in
  // the pools of the threads that read them, long after those have ended.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
  // Every thread takes its memory from one pool. Left to itself the allocator gives each new thread a pool of its own,
  // and a connection kept open after a request that built the world's text holds all that the text took, freed but
  // kept for that thread alone, while it waits; in one pool the next request takes it up again, whichever thread
  // serves it. The handlers reach the world one at a time in any case.
  mallopt(M_ARENA_MAX, 1);
  const sigset_t stopSignals = BlockStopSignals();
  const SystemClock clock;
  std::optional<Server> server;
  // The ports come first: a second server must fail before it touches the first one's files.
  Listener api(arguments.port);
  Listener site(arguments.sitePort);
  server.emplace(World::Installed(), clock,
                 ServerOptions{site.Url(), arguments.dataFolder, static_cast<std::uint64_t>(clock.NowMs())});

  const auto handle = [&](const Request& request) {
    Response response = server->Handle(request);
    // Queries hold tokens, so only the path is logged.
    Log::Info(fmt::format("{} {}", response.status, EscapeUri(request.Path(), "/")));
    return response;
  };
  api.Start(handle);
  site.Start(handle);
  fmt::print("Serving the game at {} and its site at {}\n", api.Url(), site.Url());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace wendle::devserver

int main(int argc, char** argv) {
  using namespace wendle::devserver;
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  const auto arguments = ParseArguments(words);
  if (!arguments) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  try {
    Serve(*arguments);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wendle-devserver: {}\n", error.what());
    return 1;
  }
}
