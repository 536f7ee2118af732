#include "devserver/socket/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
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

Response Answer(const Listener::Handler& handler, const Request& request) {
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

}  // namespace

struct Listener::Socket {
  ListenerLimits limits;
  Handler handler;
  int listening = -1;
  std::array<int, 2> wake{-1, -1};  // Written to when the listener stops.
  std::thread acceptor;
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::condition_variable ended;
  std::size_t open = 0;

  void Accept();
  void Serve(int client);
};

Listener::Listener(int port, ListenerLimits limits) : socket_(std::make_unique<Socket>()) {
  Socket& socket = *socket_;
  socket.limits = limits;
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
  socket.ended.wait(lock, [&] { return socket.open == 0; });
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
    const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) continue;
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
      const std::lock_guard lock(mutex);
      // Past the limit a client is turned away at once rather than left to wait.
      if (open >= limits.connections) {
        close(client);
        continue;
      }
      ++open;
    }
    // The destructor waits for every one of these to end.
    std::thread([this, client] { Serve(client); }).detach();
  }
}

void Listener::Socket::Serve(int client) {
  {
    Connection connection(client, limits, stopping);
    auto request = connection.ReadRequest();
    if (const int* refusal = std::get_if<int>(&request)) {
      connection.Answer(Response::Text(*refusal, ""));
    } else {
      connection.Answer(Answer(handler, std::get<Request>(request)));
    }
  }
  const std::lock_guard lock(mutex);
  --open;
  ended.notify_all();
}

}  // namespace wendle::devserver
