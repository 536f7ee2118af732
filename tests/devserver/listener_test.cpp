#include "devserver/socket/listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/base/test_environment.h"

namespace wendle {
namespace {

using devserver::Listener;
using devserver::ListenerLimits;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// How long a client waits for what the server must send before it fails the test; only a fault ever waits so long.
constexpr int PATIENCE_MS = 30000;

class Client {
 public:
  // Any address of 127.0.0.0/8 reaches the loopback; another one stands for another peer.
  // `window` bounds what the client takes in before it reads, as one does that reads nothing.
  explicit Client(int port, const char* from = "127.0.0.1", int window = 0) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (window > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const timeval patience{.tv_sec = PATIENCE_MS / 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                 connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { close(socket_); }

  // Whether the server has answered or closed, without waiting.
  bool IsAnswered() const { return AnyAnswered({this}, 0); }
  // Whether any of them has been answered or closed within that many milliseconds.
  static bool AnyAnswered(const std::vector<const Client*>& clients, int waitMs) {
    std::vector<pollfd> watched;
    for (const Client* client : clients) watched.push_back({.fd = client->socket_, .events = POLLIN});
    return poll(watched.data(), watched.size(), waitMs) > 0;
  }

  bool Send(std::string_view bytes) {
    return connected_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  std::string Read(std::size_t bytes) {
    std::string answer(bytes, '\0');
    answer.resize(std::max<ssize_t>(recv(socket_, answer.data(), bytes, MSG_WAITALL), 0));
    return answer;
  }
  // One answer: its head and the body that it announces, or all until the server closes.
  std::string Read() {
    constexpr std::string_view HEAD_END = "\r\n\r\n";
    constexpr std::string_view LENGTH = "\r\nContent-Length: ";
    for (;;) {
      const std::size_t head = unread_.find(HEAD_END);
      const std::size_t length = unread_.find(LENGTH);
      if (head != unread_.npos && length < head) {
        const std::size_t end = head + HEAD_END.size() + std::stoul(unread_.substr(length + LENGTH.size()));
        if (unread_.size() >= end) {
          std::string answer = unread_.substr(0, end);
          unread_.erase(0, end);
          return answer;
        }
      }
      char block[4096];
      const ssize_t count = recv(socket_, block, sizeof block, 0);
      if (count <= 0) return std::exchange(unread_, {});
      unread_.append(block, count);
    }
  }
  // As a client that has gone, or has nothing more to send.
  void EndSending() { shutdown(socket_, SHUT_WR); }
  // Whether the server closes the connection without sending anything more.
  bool IsClosed() {
    char byte = 0;
    return unread_.empty() && AnyAnswered({this}, PATIENCE_MS) && recv(socket_, &byte, 1, MSG_PEEK) == 0;
  }
  // The same, as the test's clock goes on a second at a time: the server may have begun to wait only after the clock
  // was moved last.
  bool IsClosedAsTimePasses() {
    constexpr int STEP_MS = 10;
    for (int waited = 0; !AnyAnswered({this}, STEP_MS); waited += STEP_MS) {
      if (waited > PATIENCE_MS) return false;
      TestClock().Advance(1);
    }
    return IsClosed();
  }

 private:
  int socket_;
  bool connected_ = false;
  std::string unread_;
};

// The limits run on the test's clock, which stands still until the test moves it: a request is never out of time
// because the machine is busy, and one runs out of time when the test says so.
class Listening : public testing::Test {
 protected:
  explicit Listening(ListenerLimits limits = {.idleTime = std::chrono::milliseconds(1500),
                                              .headTime = std::chrono::milliseconds(400),
                                              .bodyTime = std::chrono::milliseconds(400),
                                              .headBytes = 4096,
                                              .headerLines = 20,
                                              .bodyBytes = 1000})
      : listener(0, limits, &TestClock()) {
    listener.Start([this](const devserver::Request& request) -> std::optional<devserver::Response> {
      ++handled;
      if (request.Path() == "/unanswered") return std::nullopt;
      return devserver::Response::Text(devserver::Status::OK, request.Path() + " " + request.body);
    });
  }

  std::string Exchange(std::string_view bytes) {
    Client client(listener.Port());
    client.Send(bytes);
    return client.Read();
  }

  std::atomic<int> handled = 0;
  Listener listener;
};

constexpr auto HOST = "Host: 127.0.0.1\r\n";

std::string Get(std::string_view path, std::string_view version = "HTTP/1.1", std::string_view headers = "") {
  return fmt::format("GET {} {}\r\n{}{}\r\n", path, version, HOST, headers);
}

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

TEST_F(Listening, KeepsTheConnectionForTheNextRequestUnlessEitherSideEndsIt) {
  Client client(listener.Port());
  client.Send(Get("/first"));
  EXPECT_THAT(client.Read(), AllOf(StartsWith("HTTP/1.1 200 OK"), Not(HasSubstr("Connection:")), EndsWith("/first ")));
  // Two at once, the second's head in the same bytes as the first's body, are answered in turn.
  client.Send(std::string("POST /p HTTP/1.1\r\n") + HOST + "Content-Length: 4\r\n\r\nbody" + Get("/third"));
  EXPECT_THAT(client.Read(), EndsWith("/p body"));
  EXPECT_THAT(client.Read(), EndsWith("/third "));

  const struct {
    std::string request;
    const char* answer;
    bool closes;
  } cases[] = {
      {Get("/a", "HTTP/1.1", "Connection: keep-alive, Close\r\n"), "HTTP/1.1 200 OK", true},
      {Get("/a", "HTTP/1.0"), "HTTP/1.1 200 OK", true},
      {std::string("POST /p HTTP/1.1\r\n") + HOST + "Content-Length: 1001\r\n\r\n", "HTTP/1.1 413 ", true},
      {std::string("GET /a HTTP/1.1\r\nHost: elsewhere.example\r\n\r\n"), "HTTP/1.1 403 ", false},
  };
  for (const auto& [request, answer, closes] : cases) {
    Client once(listener.Port());
    once.Send(request);
    const std::string head = once.Read();
    EXPECT_THAT(head, StartsWith(answer)) << request;
    EXPECT_EQ(head.find("\r\nConnection: close\r\n") != head.npos, closes) << request;
    if (closes) {
      EXPECT_TRUE(once.IsClosed()) << request;
    } else {
      once.Send(Get("/again"));
      EXPECT_THAT(once.Read(), EndsWith("/again ")) << request;
    }
  }

  // The handler may have the connection end without a byte of its answer, after it has acted.
  handled = 0;
  client.Send(Get("/unanswered"));
  EXPECT_EQ(client.Read(), "");
  EXPECT_EQ(handled, 1);
}

TEST_F(Listening, EachRequestOfAKeptConnectionHasItsOwnTimeAndAnIdleOneIsClosedWithoutAWord) {
  Client client(listener.Port());
  client.Send(Get("/first"));
  ASSERT_THAT(client.Read(), EndsWith("/first "));
  // Longer than the head's time in all, but the head comes within it from its first byte, and within the idle time.
  TestClock().Advance(1.0);
  client.Send("GET /second HTTP/1.1\r\n");
  TestClock().Advance(0.3);
  client.Send(std::string(HOST) + "\r\n");
  ASSERT_THAT(client.Read(), EndsWith("/second "));
  TestClock().Advance(1.0);
  EXPECT_FALSE(client.IsAnswered());
  EXPECT_TRUE(client.IsClosedAsTimePasses());
  EXPECT_EQ(client.Read(), "");
}

TEST_F(Listening, SlowClientsAreLetGoAndHoldNobodyUp) {
  std::vector<std::unique_ptr<Client>> slow;
  for (int i = 0; i < 40; ++i) {
    slow.push_back(std::make_unique<Client>(listener.Port()));
    slow.back()->Send(std::string("GET /slow HTTP/1.1\r\n") + HOST);
  }
  // Taken in the order they came, so that every slow one has had its time from now once this one is answered.
  EXPECT_THAT(Exchange(std::string("GET /quick HTTP/1.1\r\n") + HOST + "\r\n"), testing::EndsWith("/quick "));
  // A header line now and then does not keep the head's time from running out.
  for (int i = 0; i < 6; ++i) {
    slow.front()->Send("X-Slow: 1\r\n");
    TestClock().Advance(0.1);
  }
  EXPECT_THAT(slow.front()->Read(), StartsWith("HTTP/1.1 408 "));
  TestClock().Advance(60);
  for (std::size_t i = 1; i < slow.size(); ++i) EXPECT_THAT(slow[i]->Read(), StartsWith("HTTP/1.1 408 ")) << i;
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

constexpr auto HEARTBEAT = "GET /game-services/check-heartbeat HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Clients that take every place and then send nothing, and each one that is let go comes straight back. Each sends
// nothing at all, or first a request whose answer it reads, and then keeps the connection.
enum class Idle { FromTheStart, AfterAnAnswer };

class IdleFlood {
 public:
  IdleFlood(int port, int clients, const char* from, Idle idle) : port_(port), from_(from), idle_(idle) {
    for (int i = 0; i < clients; ++i) clients_.push_back(Connect());
  }

  // Every one that has been let go comes back, once one has been or the wait is over.
  void ComeBack(int waitMs = 0) {
    std::vector<const Client*> all;
    for (const auto& client : clients_) all.push_back(client.get());
    if (!Client::AnyAnswered(all, waitMs)) return;
    for (auto& client : clients_) {
      if (client->IsAnswered()) client = Connect();
    }
  }

 private:
  std::unique_ptr<Client> Connect() const {
    auto client = std::make_unique<Client>(port_, from_);
    if (idle_ == Idle::AfterAnAnswer && client->Send(HEARTBEAT)) client->Read();
    return client;
  }

  int port_;
  const char* from_;
  Idle idle_;
  std::vector<std::unique_ptr<Client>> clients_;
};

// On the test's clock, so that idle clients hold their places until they give way.
class Crowded : public Listening {
 protected:
  Crowded() : Listening({.headBytes = 4096, .headerLines = 20, .bodyBytes = 1000, .connections = 8}) {}
};

TEST_F(Crowded, IdleClientsGiveWaySoTheHeartbeatKeepsAnswering) {
  for (const Idle idle : {Idle::FromTheStart, Idle::AfterAnAnswer}) {
    IdleFlood flood(listener.Port(), 12, "127.0.0.1", idle);
    int answered = 0;
    constexpr int HEARTBEATS = 20;
    for (int i = 0; i < HEARTBEATS; ++i) {
      answered += Exchange(HEARTBEAT).starts_with("HTTP/1.1 200 OK");
      flood.ComeBack();
    }
    EXPECT_EQ(answered, HEARTBEATS) << static_cast<int>(idle);
  }
}

// The system hands over a connection as soon as it is made, which may be well before its client, slow to run again
// on a busy machine, has sent a byte. However often idle clients are let go and come straight back meanwhile, its
// request, when it comes, is answered.
TEST_F(Crowded, ARequestSlowToComeIsNotPushedOutByIdleClientsThatComeBack) {
  IdleFlood flood(listener.Port(), 12, "127.0.0.1", Idle::FromTheStart);
  Client game(listener.Port());
  // Time enough for those that were let go to come back and take every place twice over.
  for (int i = 0; i < 16; ++i) flood.ComeBack(50);
  game.Send(HEARTBEAT);
  EXPECT_THAT(game.Read(), StartsWith("HTTP/1.1 200 OK"));
}

TEST_F(Crowded, AKeptConnectionGivesWayBetweenRequestsWithoutAWord) {
  std::vector<std::unique_ptr<Client>> kept;
  for (int i = 0; i < 8; ++i) {
    kept.push_back(std::make_unique<Client>(listener.Port(), "127.0.0.2"));
    kept.back()->Send(HEARTBEAT);
    ASSERT_THAT(kept.back()->Read(), StartsWith("HTTP/1.1 200 OK"));
  }
  EXPECT_THAT(Exchange(HEARTBEAT), StartsWith("HTTP/1.1 200 OK"));
  // The first one, silent the longest, has gone, as if it had stayed idle too long; the others answer again.
  EXPECT_TRUE(kept.front()->IsClosed());
  EXPECT_EQ(kept.front()->Read(), "");
  for (std::size_t i = 1; i < kept.size(); ++i) {
    kept[i]->Send(HEARTBEAT);
    EXPECT_THAT(kept[i]->Read(), StartsWith("HTTP/1.1 200 OK")) << i;
  }
}

TEST_F(Crowded, ThePeerThatHoldsTheMostGivesWayFirst) {
  // The game's own idle connection is the oldest, and would be the first to go if age alone decided.
  Client waiting(listener.Port());
  waiting.Send(HEARTBEAT);
  ASSERT_THAT(waiting.Read(), StartsWith("HTTP/1.1 200 OK"));
  std::vector<std::unique_ptr<Client>> others;
  std::vector<const Client*> watched;
  for (int i = 0; i < 7; ++i) {
    watched.push_back(others.emplace_back(std::make_unique<Client>(listener.Port(), "127.0.0.2")).get());
    others.back()->Send(HEARTBEAT);
    ASSERT_THAT(others.back()->Read(), StartsWith("HTTP/1.1 200 OK"));
  }
  EXPECT_THAT(Exchange(HEARTBEAT), StartsWith("HTTP/1.1 200 OK"));
  ASSERT_TRUE(Client::AnyAnswered(watched, PATIENCE_MS));
  EXPECT_FALSE(waiting.IsAnswered());
  EXPECT_EQ(std::ranges::count_if(others, [](const auto& other) { return other->IsAnswered(); }), 1);
  waiting.Send(HEARTBEAT);
  EXPECT_THAT(waiting.Read(), StartsWith("HTTP/1.1 200 OK"));
}

// The report of the longest battle, an arena battle played on FAST to its twenty minutes, is a body of some 2.5 MB
// (`RecordAtTheTimeLimit` in bench/battle/scene): the limits that the server runs with take three times that whole, and
// refuse unread what announces more than they allow.
TEST(Listener, TheServersOwnLimitsTakeTheLongestBattlesReport) {
  const ListenerLimits limits;
  Listener listener(0, limits, &TestClock());
  listener.Start([](const devserver::Request& request) {
    return devserver::Response::Text(devserver::Status::OK, std::to_string(request.body.size()));
  });
  const std::string body(8 << 20, 'A');
  Client report(listener.Port());
  report.Send(fmt::format("POST /end-arena HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", HOST, body.size()) + body);
  EXPECT_THAT(report.Read(), AllOf(StartsWith("HTTP/1.1 200 OK"), EndsWith("\r\n" + std::to_string(body.size()))));

  Client hostile(listener.Port());
  hostile.Send(fmt::format("POST /end-arena HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", HOST, limits.bodyBytes + 1));
  EXPECT_THAT(hostile.Read(), StartsWith("HTTP/1.1 413 "));
}

// Clients that ask for a large answer and never read it hold their places while the server waits to write.
TEST(Listener, ClientsThatReadNoAnswerGiveWaySoTheHeartbeatKeepsAnswering) {
  Listener listener(0, {.connections = 8}, &TestClock());
  listener.Start([](const devserver::Request& request) {
    return devserver::Response::Text(devserver::Status::OK, std::string(request.Path() == "/large" ? 4 << 20 : 2, 'x'));
  });
  std::vector<std::unique_ptr<Client>> stalled;
  for (int i = 0; i < 12; ++i) {
    stalled.push_back(std::make_unique<Client>(listener.Port(), "127.0.0.2", 4096));
    stalled.back()->Send(fmt::format("GET /large HTTP/1.1\r\n{}\r\n", HOST));
    // Its answer is on its way, and waits on it.
    ASSERT_TRUE(Client::AnyAnswered({stalled.back().get()}, PATIENCE_MS)) << i;
  }
  int answered = 0;
  constexpr int HEARTBEATS = 5;
  for (int i = 0; i < HEARTBEATS; ++i) {
    Client game(listener.Port());
    game.Send(HEARTBEAT);
    answered += game.Read().starts_with("HTTP/1.1 200 OK");
  }
  EXPECT_EQ(answered, HEARTBEATS);
}

TEST(Listener, BodiesInFlightStayWithinTheBudget) {
  Listener listener(0, {.headBytes = 500, .bodyBytes = 1000, .bodyBudget = 2000}, &TestClock());
  listener.Start([](const devserver::Request& request) {
    return devserver::Response::Text(devserver::Status::OK, std::to_string(request.body.size()));
  });
  const auto begin = [&](Client& client, int bytes) {
    client.Send(fmt::format("POST /p HTTP/1.1\r\n{}Content-Length: {}\r\nExpect: 100-continue\r\n\r\n", HOST, bytes));
  };
  const std::string going = "HTTP/1.1 100 Continue\r\n\r\n";
  Client first(listener.Port());
  Client second(listener.Port());
  for (Client* client : {&first, &second}) {
    begin(*client, 1000);
    ASSERT_EQ(client->Read(going.size()), going);
  }
  Client beyond(listener.Port());
  begin(beyond, 1000);
  EXPECT_THAT(beyond.Read(), StartsWith("HTTP/1.1 503 "));
  // Clients that send large bodies slowly hold the whole budget, and the game's own calls, whose bodies are small,
  // are still answered.
  Client small(listener.Port());
  begin(small, 400);
  ASSERT_EQ(small.Read(going.size()), going);
  small.Send(std::string(400, 'x'));
  EXPECT_THAT(small.Read(), testing::EndsWith("\r\n400"));
  for (Client* client : {&first, &second}) {
    client->Send(std::string(1000, 'x'));
    EXPECT_THAT(client->Read(), testing::EndsWith("\r\n1000"));
  }
  // What the answered bodies held is free again.
  Client later(listener.Port());
  begin(later, 1000);
  EXPECT_EQ(later.Read(going.size()), going);
}

// Two bodies take the whole budget, and the next two have room only when those gave back what they held.
TEST(Listener, ABodyGivesItsRoomBackHoweverItsRequestEnds) {
  Listener listener(
      0, {.bodyTime = std::chrono::milliseconds(300), .headBytes = 500, .bodyBytes = 1000, .bodyBudget = 2000},
      &TestClock());
  listener.Start([](const devserver::Request& request) -> std::optional<devserver::Response> {
    if (request.Path() == "/unanswered") return std::nullopt;
    return devserver::Response::Text(devserver::Status::OK, std::to_string(request.body.size()));
  });
  const std::string whole(1000, 'x');
  const std::string half(500, 'x');
  const struct {
    const char* path;
    std::function<void(Client&)> send;
    const char* answer;
  } cases[] = {
      {"/p", [&](Client& client) { client.Send(whole); }, "HTTP/1.1 200 OK"},  // and the connection is kept
      {"/unanswered", [&](Client& client) { client.Send(whole); }, ""},
      {"/p",
       [&](Client& client) {
         client.Send(half);
         client.EndSending();
       },
       "HTTP/1.1 408 "},
      {"/p",
       [&](Client& client) {
         client.Send(half);
         TestClock().Advance(1);
       },
       "HTTP/1.1 408 "},
  };
  const std::string going = "HTTP/1.1 100 Continue\r\n\r\n";
  const auto begin = [&](Client& client, std::string_view path) {
    client.Send(fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: 1000\r\nExpect: 100-continue\r\n\r\n", path, HOST));
    return client.Read(going.size()) == going;
  };
  std::vector<std::unique_ptr<Client>> ended;
  for (const auto& [path, send, answer] : cases) {
    for (int i = 0; i < 2; ++i) {
      auto& client = *ended.emplace_back(std::make_unique<Client>(listener.Port()));
      ASSERT_TRUE(begin(client, path)) << path << " " << answer;
      send(client);
      EXPECT_THAT(client.Read(), StartsWith(answer));
    }
  }
  Client first(listener.Port());
  Client second(listener.Port());
  EXPECT_TRUE(begin(first, "/p") && begin(second, "/p"));
}

TEST(Listener, ABodyThatCannotBeHeldEndsOnlyItsOwnRequest) {
  constexpr auto ANY = std::numeric_limits<std::size_t>::max();
  Listener listener(0, {.bodyTime = std::chrono::milliseconds(400), .bodyBytes = ANY, .bodyBudget = ANY});
  listener.Start([](const devserver::Request&) { return devserver::Response::Text(devserver::Status::OK, "ok"); });
  Client huge(listener.Port());
  huge.Send(
      fmt::format("POST /p HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", HOST, std::numeric_limits<std::int64_t>::max()));
  EXPECT_THAT(huge.Read(), StartsWith("HTTP/1.1 503 "));
  Client next(listener.Port());
  next.Send(HEARTBEAT);
  EXPECT_THAT(next.Read(), StartsWith("HTTP/1.1 200 OK"));
}

// From here on no thread of this process can start another, as when the system has none left to give.
void ForbidNewThreads() {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),  // The C library then tries the older call.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = std::size(program), .filter = program};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &filter) != 0) {
    _exit(2);
  }
}

TEST(ListenerDeathTest, AClientThatGetsNoThreadIsTurnedAwayAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto serveWithoutThreads = [] {
    Listener listener(0);
    listener.Start([](const devserver::Request&) { return devserver::Response::Text(devserver::Status::OK, ""); });
    ForbidNewThreads();
    for (int i = 0; i < 3; ++i) {
      if (!Client(listener.Port()).Read().starts_with("HTTP/1.1 503 ")) _exit(1);
    }
    // Leaves out the exit's leak check, whose thread could not start either.
    _exit(0);
  };
  EXPECT_EXIT(serveWithoutThreads(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace wendle
