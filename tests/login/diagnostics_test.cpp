/*
 * Checks the text of the network report a player can open from the title screen. One fixture uses
 * the local test server, where the TLS and DNS probes are skipped; the other answers HTTP itself
 * and completes the TLS probe by hand, so that full, hanging and unreadable results can be
 * compared with the log line by line.
 */
#include "base/text.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using LocalDiagnosis = SignInTest;

TEST_F(LocalDiagnosis, IsOfferedWhenTheServerIsDownAndSkipsTheProbes) {
  game.server.Disconnect("list-settings");
  Start();
  game.Press("Button_Login");
  game.RunUntilShown("ServerDownPanel");
  game.Settle();
  game.Screenshot("title-server-down");

  // The report makes its own heartbeat request, and this 503 is what its first section shows.
  game.server.Answer("check-heartbeat", 503, "");
  PressAndSettle("Button_Diagnose");
  // Adjacent literals join into one string. The header labels keep their trailing space even when
  // the header is missing, so the spaces are part of the match.
  EXPECT_EQ(game.TextOf("Text_Log"), R"(
=== Network Diagnostics ===
Result: ProtocolError
HTTP: 503
Error: HTTP 503
Via: )"
                                     "\nX-Cache: \nX-Amz-Cf-Pop: \nDate: \n"
                                     R"(
--- TLS Probe (Stand-in) ---
Skipped because the current endpoint is localhost/http.

--- DNS over HTTPS (A records) ---
Skipped because the current endpoint is localhost.
)");
  game.Screenshot("title-diagnostics");
  PressAndSettle("DebugPanel/Button_Close");
  ExpectPanel("ServerDownPanel");
}

// Against a production server, whose answers the test writes itself.
class Diagnosis : public testing::Test {
 protected:
  Diagnosis() {
    // The resolver's answer is read when the request arrives, so a test can set it after
    // construction. Any other address gets an empty 200 with a Via header. The handler is in place
    // before the scene loads and can send requests.
    stage.platform.http.handler = [this](const HttpRequest& request) {
      return Contains(request.url, "resolver") ? HttpResponse::Answered(200, resolverAnswer)
                                               : HttpResponse::Answered(200, "", {{"via", "1.1 edge"}});
    };
    Engine::LoadScene(Scene::MAIN_MENU);
    stage.Advance(0.5f);
  }

  // Without a handshake the probe never ends.
  std::string Report(std::optional<TlsProbeResult> handshake) {
    stage.Press("Button_Version");
    stage.Press("Button_Debug");
    stage.RunUntil([&] { return !stage.platform.tlsProbe.probes.empty(); });
    EXPECT_TRUE(stage.IsShown("DiagnosticsProgress"));
    // Must wait until the probe exists, hence the RunUntil above. With no handshake the result is
    // never set, and the panel has to appear through the report's own timeout.
    if (handshake) stage.platform.tlsProbe.probes.at(0).result.set_value(std::move(*handshake));
    stage.RunUntilShown("DebugPanel", 6);
    stage.Step();
    return stage.TextOf("Text_Log");
  }

  // Declared before the app, whose initializer uses its engine; members are built in this order.
  Stage stage;
  App app{stage.engine, {.host = "api.test", .resolverUrl = "https://resolver.test/query"}};
  std::string resolverAnswer;
};

TEST_F(Diagnosis, ListsTheCertificateAndTheAddress) {
  // Two addresses are answered, but the report ends after the first.
  resolverAnswer = R"({"Answer":[{"name":"api.test","type":1,"TTL":60,"data":"192.0.2.1"},{"data":"192.0.2.2"}]})";
  // The five strings are printed in order as subject, issuer, start, end and SHA256.
  const std::string report = Report(TlsProbeResult{
      .peerAnswered = true, .certificate{{"CN=api", "CN=root", "then", "later", "AB12"}}, .protocol = "TLSv1.3"});
  EXPECT_THAT(report, HasSubstr("Result: Success\nHTTP: 200\nError: \nVia: 1.1 edge\n"));
  EXPECT_THAT(report, EndsWith(R"(
[CERT] Subject=CN=api
[CERT] Issuer=CN=root
[CERT] NotBefore=then, NotAfter=later
[CERT] SHA256=AB12
[TLS] Authenticated. Protocol=TLSv1.3

--- DNS over HTTPS (A records) ---
Resolved: 192.0.2.1
)"));
  EXPECT_EQ(stage.platform.tlsProbe.probes[0].port, 443);
  EXPECT_EQ(stage.platform.http.requests.back().url, "https://resolver.test/query?name=api.test&type=A");
}

// Both failures stay inside their own sections: the TLS part ends in a timeout line, and the DNS
// part is a heading with nothing below it.
TEST_F(Diagnosis, StillAppearsWhenTheProbeHangsAndTheResolverTalksNonsense) {
  resolverAnswer = "<html>Please log in to the hotel's network</html>";
  EXPECT_THAT(Report(std::nullopt),
              EndsWith("---\n[TLS] EX: TimeoutError: TCP connect timeout\n\n--- DNS over HTTPS (A records) ---\n"));
}

}  // namespace
}  // namespace wendle
