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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <tuple>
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
    Seat(int client, std::uint32_t fromPeer, bool placed, Socket& socket)
        : connection(client, socket.limits, socket.stopping, socket.budget, socket.clock),
          peer(fromPeer),
          descriptor(client),
          hasPlace(placed) {}

    Connection connection;
    std::uint32_t peer;  // The client's address.
    int descriptor;
    // Under the mutex. Without a place, a newcomer waits for its first bytes, and takes one with them.
    bool hasPlace;
  };
  using Seats = std::list<Seat>;

  Socket(ListenerLimits ownLimits, const Clock* limitsClock)
      : limits(ownLimits), clock(limitsClock), budget(ownLimits.bodyBudget) {}

  ListenerLimits limits;
  const Clock* clock;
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
  // Whether the connection has a place, once its request has come. A newcomer turned away has none.
  bool TakePlace(Seat& seat);
  // Those that have or want a place and have not given way; under the mutex.
  std::size_t Count(bool withPlace) const;
  // Has one of those that may give way do so, for a newcomer of that peer; false when none may.
  bool MakeRoom(std::uint32_t newcomer, bool amongPlaced);
  void Serve(Seats::iterator seat);
  // Closes the connection, and the seat is free.
  void Leave(Seats::iterator seat);
};

Listener::Listener(int port, ListenerLimits limits, const Clock* clock)
    : socket_(std::make_unique<Socket>(limits, clock)) {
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
    try {
      const bool placed = Count(true) < limits.connections;
      // However many newcomers that send nothing come, only so many of them are kept waiting: past that, one of them
      // makes way for this one, as an idle place would. None has taken a place from anyone.
      if (!placed && Count(false) >= limits.connections) MakeRoom(peer, false);
      seat = seats.emplace(seats.end(), client, peer, placed, *this);
    } catch (const std::bad_alloc&) {
      // Past the limit a client is turned away at once rather than left to wait.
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

std::size_t Listener::Socket::Count(bool withPlace) const {
  return static_cast<std::size_t>(std::ranges::count_if(
      seats, [withPlace](const Seat& seat) { return seat.hasPlace == withPlace && !seat.connection.HasGivenWay(); }));
}

bool Listener::Socket::TakePlace(Seat& seat) {
  {
    const std::lock_guard lock(mutex);
    if (seat.hasPlace) return true;
  }
  // A newcomer that sends nothing takes nobody's place, so that idle clients let go and straight back cannot push
  // out one whose request is yet to come. One that sends nothing in time is answered as one with a place would be.
  if (!seat.connection.AwaitFirstBytes()) return true;
  const std::lock_guard lock(mutex);
  if (seat.hasPlace || seat.connection.HasGivenWay()) return true;
  seat.hasPlace = Count(true) < limits.connections || MakeRoom(seat.peer, true);
  return seat.hasPlace;
}

bool Listener::Socket::MakeRoom(std::uint32_t newcomer, bool amongPlaced) {
  std::unordered_map<std::uint32_t, std::size_t> held{{newcomer, 1}};
  for (const auto& seat : seats) {
    if (!seat.connection.HasGivenWay()) ++held[seat.peer];
  }
  // One whose request has come and is not read yet gives way only when no other can; then the one of the peer that
  // holds the most, and of those the one that has been silent longest.
  const auto rank = [&](const Seat& seat) {
    return std::tuple(seat.connection.HasUnread(), -static_cast<std::ptrdiff_t>(held[seat.peer]),
                      seat.connection.LastHeard());
  };
  Seat* leaving = nullptr;
  std::tuple<bool, std::ptrdiff_t, Connection::Clock::time_point> leavingRank;
  for (auto& seat : seats) {
    const bool idle = !seat.hasPlace || seat.connection.IsWaiting() || seat.connection.IsAnswering();
    if (seat.hasPlace != amongPlaced || !idle || seat.connection.HasGivenWay()) continue;
    const auto seatRank = rank(seat);
    if (!leaving || seatRank < leavingRank) {
      leaving = &seat;
      leavingRank = seatRank;
    }
  }
  if (!leaving) return false;
  leaving->connection.GiveWay();
  return true;
}

void Listener::Socket::Serve(Seats::iterator seat) {
  Connection& connection = seat->connection;
  if (!TakePlace(*seat)) {
    Connection::TurnAway(seat->descriptor);
    Leave(seat);
    return;
  }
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
  // The newcomer that has waited longest takes the free place, where it may give way in turn to one that sends.
  if (Count(true) < limits.connections) {
    const auto waiting = std::ranges::find_if(
        seats, [](const Seat& other) { return !other.hasPlace && !other.connection.HasGivenWay(); });
    if (waiting != seats.end()) waiting->hasPlace = true;
  }
  --serving;
  ended.notify_all();
}

}  // namespace wendle::devserver
