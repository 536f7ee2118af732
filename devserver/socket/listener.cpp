#include "devserver/socket/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "devserver/socket/connection.h"

namespace wendle::devserver {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr int BACKLOG = 128;

// Without this, a page from anywhere could point a name of its own at the loopback address and read the tokens.
bool NamesThisMachine(const std::string& hostHeader) {
  const std::string host = hostHeader.substr(0, hostHeader.find(':'));
  return host == LOOPBACK || EqualsIgnoreCase(host, "localhost");
}

std::optional<Response> Answer(const Listener::Handler& handler, const Request& request) {
  // No part of a reply is ever sent on its own.
  if (!request.Header("Range").empty()) return Response::Text(Status::RANGE_NOT_SATISFIABLE, "");
  if (!NamesThisMachine(request.Header("Host"))) return Response::Text(Status::FORBIDDEN, "Unknown host.");
  try {
    return handler(request);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("A request failed: {}", error.what()));
    return Response::Text(Status::SERVER_ERROR, "The server could not complete the request.");
  }
}

// What ran out may be memory itself, and then not even this is said.
void LogFailure(std::string_view what, const std::exception& error) noexcept {
  try {
    Log::Error(fmt::format("{}: {}", what, error.what()));
  } catch (const std::exception&) {
    // The client has had its answer; that is all that matters now.
  }
}

}  // namespace

struct Listener::Socket {
  struct Seat {
    Seat(int client, std::uint32_t fromPeer, Socket& socket)
        : connection(client, socket.limits, socket.stopping, socket.budget), peer(fromPeer), descriptor(client) {}

    Connection connection;
    std::uint32_t peer;  // The client's address.
    int descriptor;
  };
  using Seats = std::list<Seat>;

  explicit Socket(ListenerLimits ownLimits) : limits(ownLimits), budget(ownLimits.bodyBudget) {}

  ListenerLimits limits;
  BodyBudget budget;
  Handler handler;
  int listening = -1;
  std::array<int, 2> wake{-1, -1};  // Written to when the listener stops.
  std::thread acceptor;
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::condition_variable ended;
  Seats seats;              // Under the mutex, as is the count.
  std::size_t serving = 0;  // Threads that have not ended.

  void Accept();
  void TakeSeat(int client, std::uint32_t peer);
  bool MakeRoom(std::uint32_t newcomer);
  void Serve(Seats::iterator seat);
  // Closes the connection, and the seat is free.
  void Leave(Seats::iterator seat);
};

Listener::Listener(int port, ListenerLimits limits) : socket_(std::make_unique<Socket>(limits)) {
  Socket& socket = *socket_;
  socket.listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Only a port that is left from an ended server is taken again; a second server cannot share it.
  const int on = 1;
  setsockopt(socket.listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
  socklen_t length = sizeof address;
  const bool bound = socket.listening >= 0 &&
                     bind(socket.listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(socket.listening, BACKLOG) == 0 &&
                     getsockname(socket.listening, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                     pipe2(socket.wake.data(), O_CLOEXEC | O_NONBLOCK) == 0;
  if (!bound) {
    for (const int descriptor : {socket.listening, socket.wake[0], socket.wake[1]}) {
      if (descriptor >= 0) close(descriptor);
    }
    throw std::runtime_error(fmt::format("Cannot listen on port {}: is another server running?", port));
  }
  port_ = ntohs(address.sin_port);
}

Listener::~Listener() {
  Socket& socket = *socket_;
  socket.stopping = true;
  if (write(socket.wake[1], "x", 1) < 0) {
    // The acceptor also looks at the flag between its waits.
  }
  if (socket.acceptor.joinable()) socket.acceptor.join();
  std::unique_lock lock(socket.mutex);
  socket.ended.wait(lock, [&] { return socket.serving == 0; });
  for (const int descriptor : {socket.listening, socket.wake[0], socket.wake[1]}) close(descriptor);
}

std::string Listener::Url() const { return fmt::format("http://{}:{}", LOOPBACK, port_); }

void Listener::Start(Handler handler) {
  socket_->handler = std::move(handler);
  socket_->acceptor = std::thread([socket = socket_.get()] { socket->Accept(); });
}

void Listener::Socket::Accept() {
  constexpr int WAIT_MS = 100;
  while (!stopping) {
    std::array<pollfd, 2> watched{{{.fd = listening, .events = POLLIN}, {.fd = wake[0], .events = POLLIN}}};
    if (poll(watched.data(), watched.size(), WAIT_MS) <= 0 || (watched[0].revents & POLLIN) == 0) continue;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int client = accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) continue;
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    TakeSeat(client, peer.sin_addr.s_addr);
  }
}

void Listener::Socket::TakeSeat(int client, std::uint32_t peer) {
  Seats::iterator seat;
  {
    const std::lock_guard lock(mutex);
    const bool full = static_cast<std::size_t>(std::ranges::count_if(seats, [](const auto& seat) {
                        return !seat.connection.HasGivenWay();
                      })) >= limits.connections;
    bool seated = false;
    try {
      if (!full || MakeRoom(peer)) {
        seat = seats.emplace(seats.end(), client, peer, *this);
        seated = true;
      }
    } catch (const std::bad_alloc&) {
      // Turned away as when the server is full.
    }
    // Past the limit a client is turned away at once rather than left to wait.
    if (!seated) {
      Connection::TurnAway(client);
      close(client);
      return;
    }
    ++serving;
  }
  try {
    // The destructor waits for every one of these to end.
    std::thread([this, seat] { Serve(seat); }).detach();
  } catch (const std::exception& error) {
    Connection::TurnAway(seat->descriptor);
    LogFailure("No thread for a client", error);
    Leave(seat);
  }
}

bool Listener::Socket::MakeRoom(std::uint32_t newcomer) {
  std::unordered_map<std::uint32_t, std::size_t> held{{newcomer, 1}};
  for (const auto& seat : seats) {
    if (!seat.connection.HasGivenWay()) ++held[seat.peer];
  }
  Seat* leaving = nullptr;
  Connection::Clock::time_point leavingHeard;
  for (auto& seat : seats) {
    const bool idle = seat.connection.IsWaiting() || seat.connection.IsAnswering();
    if (!idle || seat.connection.HasGivenWay()) continue;
    const std::size_t count = held[seat.peer];
    if (leaving && count < held[leaving->peer]) continue;
    const auto heard = seat.connection.LastHeard();
    if (!leaving || count > held[leaving->peer] || heard < leavingHeard) {
      leaving = &seat;
      leavingHeard = heard;
    }
  }
  if (!leaving) return false;
  leaving->connection.GiveWay();
  return true;
}

void Listener::Socket::Serve(Seats::iterator seat) {
  Connection& connection = seat->connection;
  try {
    for (bool kept = true; kept;) {
      std::optional<Response> response;
      {
        const auto request = connection.ReadRequest();
        if (!request) break;
        const int* refusal = std::get_if<int>(&*request);
        response = refusal ? Response::Text(*refusal, "") : Answer(handler, std::get<Request>(*request));
      }
      if (!response) break;
      // The body is gone by now, and its room is free while the answer is written.
      kept = connection.Answer(*response);
    }
  } catch (const std::exception& error) {
    // Memory ran out for this request alone: what it held is freed by now, and the other clients go on.
    Connection::TurnAway(seat->descriptor);
    LogFailure("A request could not be served", error);
  }
  Leave(seat);
}

void Listener::Socket::Leave(Seats::iterator seat) {
  const std::lock_guard lock(mutex);
  seats.erase(seat);
  --serving;
  ended.notify_all();
}

}  // namespace wendle::devserver
