#include "devserver/socket/listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "base/text.h"

namespace wendle::devserver {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 32 << 20;

// Without this, a page from anywhere could point a name of its own at the loopback address and read the tokens.
bool NamesThisMachine(const std::string& hostHeader) {
  const std::string host = hostHeader.substr(0, hostHeader.find(':'));
  return host == LOOPBACK || EqualsIgnoreCase(host, "localhost");
}

Response Answer(const Listener::Handler& handler, const Request& request) {
  // The library does not hold a range to the length of the body, and would send whatever lies behind it in memory.
  if (!request.Header("Range").empty()) return Response::Text(Status::RANGE_NOT_SATISFIABLE, "");
  if (!NamesThisMachine(request.Header("Host"))) return Response::Text(Status::FORBIDDEN, "Unknown host.");
  return handler(request);
}

void Serve(const Listener::Handler& handler, const httplib::Request& incoming, httplib::Response& outgoing) {
  const Request request{.method = incoming.method == "POST" ? Method::Post : Method::Get,
                        .target = incoming.target,
                        .headers = {incoming.headers.begin(), incoming.headers.end()},
                        .body = incoming.body};
  const Response response = Answer(handler, request);
  outgoing.status = response.status;
  outgoing.headers.insert(response.headers.begin(), response.headers.end());
  // Sent through a provider of known length, a body is not compressed, which on the loopback only costs time.
  if (response.body.empty()) return;
  outgoing.set_content_provider(response.body.size(), response.contentType.c_str(),
                                [body = response.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                  return sink.write(body.data() + offset, length);
                                });
}

}  // namespace

struct Listener::Socket {
  httplib::Server server;
  std::thread thread;
};

Listener::Listener(int port) : socket_(std::make_unique<Socket>()), port_(port) {
  httplib::Server& server = socket_->server;
  // The library's default would let a second server share the port.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(MAX_BODY_BYTES);
  server.set_keep_alive_timeout(1);
  if (port == 0) port_ = server.bind_to_any_port(LOOPBACK);
  if (port == 0 ? port_ < 0 : !server.bind_to_port(LOOPBACK, port)) {
    throw std::runtime_error(fmt::format("Cannot listen on port {}: is another server running?", port));
  }
}

Listener::~Listener() {
  socket_->server.stop();
  if (socket_->thread.joinable()) socket_->thread.join();
}

std::string Listener::Url() const { return fmt::format("http://{}:{}", LOOPBACK, port_); }

void Listener::Start(Handler handler) {
  httplib::Server& server = socket_->server;
  const auto serve = std::bind_front(Serve, std::move(handler));
  server.Get(".*", serve).Post(".*", serve);
  socket_->thread = std::thread([&server] { server.listen_after_bind(); });
  // Stopping a server that has not begun to run would do nothing.
  while (!server.is_running()) std::this_thread::yield();
}

}  // namespace wendle::devserver
