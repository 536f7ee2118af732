#include "devserver/socket/listener.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace wendle {
namespace {

using devserver::Listener;
using devserver::ListenerLimits;
using testing::StartsWith;

class Client {
 public:
  explicit Client(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { close(socket_); }

  bool Send(std::string_view bytes) {
    return connected_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  std::string Read(std::size_t bytes) {
    std::string answer(bytes, '\0');
    answer.resize(std::max<ssize_t>(recv(socket_, answer.data(), bytes, MSG_WAITALL), 0));
    return answer;
  }
  // Everything until the server closes.
  std::string Read() {
    std::string answer;
    char block[4096];
    for (ssize_t count; (count = recv(socket_, block, sizeof block, 0)) > 0;) answer.append(block, count);
    return answer;
  }

 private:
  int socket_;
  bool connected_ = false;
};

class Listening : public testing::Test {
 protected:
  explicit Listening(ListenerLimits limits = {.headTime = std::chrono::milliseconds(400),
                                              .bodyTime = std::chrono::milliseconds(400),
                                              .headBytes = 4096,
                                              .headerLines = 20,
                                              .bodyBytes = 1000})
      : listener(0, limits) {
    listener.Start([](const devserver::Request& request) {
      return devserver::Response::Text(devserver::Status::OK, request.Path() + " " + request.body);
    });
  }

  std::string Exchange(std::string_view bytes) {
    Client client(listener.Port());
    client.Send(bytes);
    return client.Read();
  }

  Listener listener;
};

constexpr auto HOST = "Host: 127.0.0.1\r\n";

TEST_F(Listening, AnswersWhatIsWellFormedAndWithinBoundsOnly) {
  std::string manyLines;
  for (int i = 0; i < 21; ++i) manyLines += "X-Line: 1\r\n";
  const struct {
    std::string request;
    const char* answer;
  } cases[] = {
      {std::string("GET /a?b=1 HTTP/1.1\r\n") + HOST + "\r\n", "HTTP/1.1 200 OK"},
      {std::string("POST /p HTTP/1.1\r\n") + HOST + "Content-Length: 4\r\n\r\nbody", "HTTP/1.1 200 OK"},
      {std::string("POST /p HTTP/1.1\r\n") + HOST + "Content-Length: 1001\r\n\r\n", "HTTP/1.1 413 "},
      {std::string("POST /p HTTP/1.1\r\n") + HOST + "Transfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n",
       "HTTP/1.1 501 "},
      {std::string("GET /a HTTP/1.1\r\n") + HOST + manyLines + "\r\n", "HTTP/1.1 431 "},
      {std::string("GET /a HTTP/1.1\r\n") + HOST + "X-Long: " + std::string(5000, 'x') + "\r\n\r\n", "HTTP/1.1 431 "},
      {std::string("GET /a HTTP/1.1\r\n") + HOST + "X-Bare: a\nEvil: 1\r\n\r\n", "HTTP/1.1 400 "},
      {std::string("GET /a HTTP/1.1\r\n") + HOST + " folded\r\n\r\n", "HTTP/1.1 400 "},
      {std::string("DELETE /a HTTP/1.1\r\n") + HOST + "\r\n", "HTTP/1.1 405 "},
      {std::string("GET http://elsewhere/ HTTP/1.1\r\n") + HOST + "\r\n", "HTTP/1.1 400 "},
      {std::string("GET /a HTTP/1.1\r\nHost: elsewhere.example\r\n\r\n"), "HTTP/1.1 403 "},
  };
  for (const auto& [request, answer] : cases) EXPECT_THAT(Exchange(request), StartsWith(answer)) << request;
  EXPECT_THAT(Exchange(cases[1].request), testing::EndsWith("/p body"));
}

TEST_F(Listening, SlowClientsAreLetGoAndHoldNobodyUp) {
  std::vector<std::unique_ptr<Client>> slow;
  for (int i = 0; i < 40; ++i) {
    slow.push_back(std::make_unique<Client>(listener.Port()));
    slow.back()->Send(std::string("GET /slow HTTP/1.1\r\n") + HOST);
  }
  EXPECT_THAT(Exchange(std::string("GET /quick HTTP/1.1\r\n") + HOST + "\r\n"), testing::EndsWith("/quick "));
  // A header line now and then does not keep the head's time from running out.
  std::thread trickle([&] {
    for (int i = 0; i < 6; ++i) {
      slow.front()->Send("X-Slow: 1\r\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  trickle.join();
  for (const auto& client : slow) EXPECT_THAT(client->Read(), StartsWith("HTTP/1.1 408 "));
}

TEST_F(Listening, AClientThatWaitsToContinueGetsItsBodyRead) {
  Client client(listener.Port());
  client.Send(std::string("POST /p HTTP/1.1\r\n") + HOST + "Content-Length: 2\r\nExpect: 100-continue\r\n\r\n");
  const std::string going = "HTTP/1.1 100 Continue\r\n\r\n";
  EXPECT_EQ(client.Read(going.size()), going);
  client.Send("ok");
  const std::string answer = client.Read();
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK"));
  EXPECT_THAT(answer, testing::EndsWith("/p ok"));
}

}  // namespace
}  // namespace wendle
