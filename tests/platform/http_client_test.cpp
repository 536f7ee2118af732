#include <gmock/gmock.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "loopback.h"
#include "platform/linux/loaded_network.h"
#include "platform/loadable/network_module.h"
#include "support/base/test_environment.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

using testing::HasSubstr;
using testing::Not;

class RealHttp : public testing::Test {
 protected:
  void RunUntil(const std::function<bool()>& isMet) {
    ASSERT_TRUE(WaitUntil([&] {
      client.Update();
      return isMet();
    }));
  }

  void SendAndWaitForArrival(HttpRequest request) {
    const std::string ending = "\r\n\r\n" + request.body;
    transfer = client.Send(std::move(request));
    RunUntil([&] { return server.Received().ends_with(ending); });
  }

  const HttpResponse& Outcome() {
    RunUntil([&] { return transfer->IsDone(); });
    return transfer->Response();
  }

  LoopbackServer server;
  LoadedHttpClient client{NetworkLibrary()};
  std::unique_ptr<HttpTransfer> transfer;
};

TEST_F(RealHttp, PostsBytesAndHeadersAsTheyAreAndReadsTheAnswer) {
  SendAndWaitForArrival({.method = HttpMethod::Post,
                         .url = server.Address("/end?id=a%20b"),
                         .headers = {{"content-type", "application/json"}, {"sid", ""}, {"user-id", "1\r\nevil: 1"}},
                         .body = std::string("a\0b", 3)});
  EXPECT_THAT(server.Received(), testing::StartsWith("POST /end?id=a%20b HTTP/1.1\r\n"));
  EXPECT_THAT(server.Received(), HasSubstr("\r\ncontent-type: application/json\r\nsid:\r\n"));
  EXPECT_THAT(server.Received(), Not(HasSubstr("evil")));

  server.Write("HTTP/1.1 200 OK\r\nEvent-Count: 7\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(Outcome().outcome, HttpOutcome::Success);
  EXPECT_EQ(Outcome().body, "{}");
  EXPECT_EQ(FindHeader(Outcome().headers, "event-count"), "7");
}

TEST_F(RealHttp, AStatusOf500IsAProtocolErrorThatKeepsItsBody) {
  SendAndWaitForArrival({.url = server.Address()});
  server.Write("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops");
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ProtocolError);
  EXPECT_EQ(Outcome().status, 500);
  EXPECT_EQ(Outcome().body, "oops");
}

TEST_F(RealHttp, ReportsProgressAndThenACutConnection) {
  SendAndWaitForArrival({.url = server.Address()});
  EXPECT_EQ(transfer->Progress(), 0);
  server.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12");
  RunUntil([&] { return transfer->Progress() == 0.25F; });
  EXPECT_FALSE(transfer->IsDone());

  server.HangUp();
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(Outcome().body, "");
}

TEST_F(RealHttp, AnUndecodableBodyIsADataProcessingError) {
  SendAndWaitForArrival({.url = server.Address()});
  server.Write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 12\r\n\r\nnot any gzip");
  EXPECT_EQ(Outcome().outcome, HttpOutcome::DataProcessingError);
}

TEST_F(RealHttp, ARedirectDoesNotCarryTheSessionElsewhere) {
  LoopbackServer elsewhere;
  SendAndWaitForArrival({.url = server.Address(), .headers = {{"sid", "secret"}}});
  server.Write("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.Address() + "\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(Outcome().status, 302);
  EXPECT_EQ(elsewhere.Received(), "");
}

// Only a bare read follows a redirect: what answers a change is the redirect itself.
TEST_F(RealHttp, ABareReadFollowsARedirectAndABareChangeDoesNot) {
  for (const bool isRead : {false, true}) {
    LoopbackServer origin;
    LoopbackServer elsewhere;
    transfer = client.Send({.url = origin.Address(), .isRead = isRead});
    RunUntil([&] { return origin.Received().ends_with("\r\n\r\n"); });
    origin.Write("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.Address("/there") + "\r\nContent-Length: 0\r\n\r\n");
    if (isRead) {
      RunUntil([&] { return elsewhere.Received().ends_with("\r\n\r\n"); });
      elsewhere.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    }
    EXPECT_EQ(Outcome().status, isRead ? 200 : 302) << isRead;
    EXPECT_EQ(elsewhere.Received().starts_with("GET /there "), isRead);
  }
}

// The server answers a first request and keeps the connection, reads the next one on it, and closes it before a byte of
// the answer, as a server does that acted and then lost the connection. Both are GETs: the method does not tell a read
// from a change.
class KeptConnection : public RealHttp {
 protected:
  static constexpr auto REQUEST_LINE = "GET /claim HTTP/1.1\r\n";

  void LoseTheSecondAnswer(bool isRead) {
    const HttpRequest request{.url = server.Address("/claim"), .isRead = isRead};
    transfer = client.Send(request);
    RunUntil([&] { return Arrivals() == 1; });
    server.Write(ANSWER);
    ASSERT_EQ(Outcome().outcome, HttpOutcome::Success);

    transfer = client.Send(request);
    RunUntil([&] { return Arrivals() == 2; });  // on the kept connection, the only one that the server reads
    server.HangUp();
  }

  // Requests that have reached the server, on any connection.
  int Arrivals() {
    const std::string& received = server.Received();
    int count = 0;
    for (auto at = received.find(REQUEST_LINE); at != received.npos; at = received.find(REQUEST_LINE, at + 1)) ++count;
    return count;
  }

  static constexpr auto ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
};

TEST_F(KeptConnection, AChangeIsSentOnceAndEndsAsALostAnswer) {
  LoseTheSecondAnswer(false);
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError);
  EXPECT_THAT(Outcome().error, HasSubstr("closed before the answer"));
  for (int look = 0; look < 3; ++look) EXPECT_EQ(Arrivals(), 2);
}

TEST_F(KeptConnection, AReadIsSentAgainOnAFreshConnectionAndAnswered) {
  LoseTheSecondAnswer(true);
  RunUntil([&] { return Arrivals() == 3; });
  server.Write(ANSWER);
  EXPECT_EQ(Outcome().outcome, HttpOutcome::Success);
  EXPECT_EQ(Outcome().body, "{}");
}

// A connection that the server closed while it stood idle is seen to be closed before the change goes out.
TEST_F(KeptConnection, AChangeAfterTheServerClosedAnIdleConnectionGoesOutOnAFreshOne) {
  const HttpRequest change{.url = server.Address("/claim")};
  for (int sent = 1; sent <= 2; ++sent) {
    transfer = client.Send(change);
    RunUntil([&] { return Arrivals() == sent; });
    server.Write(ANSWER);
    EXPECT_EQ(Outcome().outcome, HttpOutcome::Success) << sent;
    server.HangUp();
  }
}

TEST_F(RealHttp, ASilentServerTimesOut) {
  transfer = client.Send({.url = server.Address(), .timeoutSeconds = 1});
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError);
  EXPECT_THAT(Outcome().error, HasSubstr("Timeout"));
}

// Headers that promise a large body, then two bytes at a time: never silent for long, it ends by its time limit alone,
// as a lost connection. Without the limit it would go on until the wait for it gives up.
TEST_F(RealHttp, ABodyThatTricklesInForeverEndsByTheTimeLimit) {
  SendAndWaitForArrival({.url = server.Address(), .timeoutSeconds = 1});
  server.Write("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n");
  auto written = std::chrono::steady_clock::now();
  RunUntil([&] {
    if (std::chrono::steady_clock::now() - written > std::chrono::milliseconds(100)) {
      server.Write("..");
      written = std::chrono::steady_clock::now();
    }
    return transfer->IsDone();
  });
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError);
  EXPECT_THAT(Outcome().error, HasSubstr("Timeout"));
}

// The largest answer that an honest server sends, a market of 50,000 listings, is some 60 MB; the client takes four
// times that, and refuses at once an answer that announces more.
TEST_F(RealHttp, TheLargestHonestAnswerIsReadWholeAndOneBeyondTheLimitIsRefusedUnread) {
  constexpr std::size_t HONEST_BYTES = 60'000'000;
  constexpr std::size_t LIMIT_BYTES = std::size_t{256} << 20;
  SendAndWaitForArrival({.url = server.Address()});
  std::thread writer([&] {
    server.Write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(HONEST_BYTES) + "\r\n\r\n" +
                 std::string(HONEST_BYTES, 'x'));
  });
  const HttpResponse read = Outcome();
  transfer.reset();  // so that the writer ends however the transfer did
  writer.join();
  EXPECT_EQ(read.outcome, HttpOutcome::Success);
  EXPECT_EQ(read.body.size(), HONEST_BYTES);

  LoopbackServer boastful;
  transfer = client.Send({.url = boastful.Address()});
  RunUntil([&] { return boastful.Received().ends_with("\r\n\r\n"); });
  boastful.Write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(LIMIT_BYTES + 1) + "\r\n\r\nxx");
  EXPECT_EQ(Outcome().outcome, HttpOutcome::DataProcessingError);
  EXPECT_EQ(Outcome().body, "");
}

// A request's own limit holds up to the client's whole limit, which also stands for no limit at all.
TEST(HttpRequest, EndsWithinItsOwnTimeButNeverLaterThanTheWholeLimit) {
  constexpr int WHOLE = HttpClient::WHOLE_LIMIT_SECONDS;
  const std::pair<int, int> cases[] = {{0, WHOLE}, {-1, WHOLE}, {1, 1}, {30, 30}, {WHOLE, WHOLE}, {WHOLE * 10, WHOLE}};
  for (const auto& [own, limit] : cases) EXPECT_EQ(TimeLimitSeconds({.timeoutSeconds = own}), limit) << own;
}

TEST_F(RealHttp, DroppingATransferAbortsIt) {
  SendAndWaitForArrival({.url = server.Address()});
  transfer.reset();
  RunUntil([&] { return server.ClientHungUp(); });
}

TEST_F(RealHttp, RefusedAndUnusableAddressesAreConnectionErrorsThatTellNoSecret) {
  const std::string nobodyListens = LoopbackServer().Address("/?token=secret");
  for (const char* url : {nobodyListens.c_str(), "", "https:///game-services/?token=secret", "file:///etc/passwd"}) {
    transfer = client.Send({.url = url, .timeoutSeconds = 2});
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError) << url;
    EXPECT_THAT(Outcome().error, Not(HasSubstr("secret")));
  }
}

TEST_F(RealHttp, AnUntrustedCertificateIsRefused) {
  const SelfSignedServer untrusted;
  transfer = client.Send({.url = "https://localhost:" + std::to_string(untrusted.Port())});
  EXPECT_EQ(Outcome().outcome, HttpOutcome::ConnectionError);
  EXPECT_THAT(Outcome().error, HasSubstr("certificate"));
}

TEST(NetworkModule, OpensWithTheFirstRequestAndWithoutItRequestsAndProbesFailAsWithoutANetwork) {
  const std::string installed = ProgramFolder() + "/" + NetworkModule::FILE;
  const auto mapped = [&] { return dlopen(installed.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  LoadedLibrary module(installed, "the test");
  LoadedHttpClient client(module);
  LoadedTlsProbe probe(module);
  const bool mappedBefore = mapped();  // By another test of this program, or not.
  client.Update();
  EXPECT_EQ(mapped(), mappedBefore);
  client.Send({.url = "http://127.0.0.1:9/"});
  EXPECT_TRUE(mapped());
  EXPECT_EQ(CountLogged("Loaded " + installed + " for the test."), 1);
  EXPECT_EQ(probe.LibraryName(), "OpenSSL");

  LoadedLibrary missing("libwendle-nowhere.so.7", "the sky");
  LoadedHttpClient unconnected(missing);
  const auto transfer = unconnected.Send({.url = "http://127.0.0.1:9/"});
  EXPECT_FALSE(transfer->IsDone());
  unconnected.Update();
  ASSERT_TRUE(transfer->IsDone());
  EXPECT_EQ(transfer->Response().outcome, HttpOutcome::ConnectionError);

  LoadedTlsProbe unprobed(missing);
  EXPECT_EQ(unprobed.Start("127.0.0.1", 9, std::chrono::seconds(1)).get().failure.value().kind, "LibraryError");
  EXPECT_EQ(CountLogged("No libwendle-nowhere.so.7"), 1);
}

}  // namespace
}  // namespace wendle
