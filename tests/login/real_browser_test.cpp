// The real browser program on a virtual display, showing the development server's real page over a real socket.

#include <atomic>
#include <chrono>
#include <mutex>

#include "base/files.h"
#include "base/json.h"
#include "devserver/socket/listener.h"
#include "platform/linux/process_browser.h"
#include "sign_in_test.h"
#include "support/platform/real_system.h"
#include "support/platform/virtual_display.h"

namespace wendle {
namespace {

// An upper limit for a slow start of the browser program; the waits end as soon as their condition
// holds.
constexpr int PATIENCE_SECONDS = 120;

// Joins the real browser to the game's fake one. The game opens its page in the fake, the test
// shows the same address in the real program, and the events of the real one are passed back
// through the fake's queue.
class RealBrowser : public SignInTest {
 protected:
  RealBrowser() {
    // Both addresses must name the listener before Start, since the game builds its sign-in page
    // from them. The listener exists by then but answers requests only from site->Start on.
    game.server.Realm().siteUrl = site->Url();
    game.server.SetSetting("AUTH_URL", site->Url());
    Start();
    // Requests can arrive while the test is stepping the game, which uses the same server, hence
    // the lock. The script is read at each request for the login page, so a test sets it before it
    // opens that page.
    site->Start([this](const devserver::Request& request) {
      const std::lock_guard lock(serverInUse);
      devserver::Response response = game.server.Handle(request);
      if (request.Path() == "/auth/login") response.body += extraScript;
      return response;
    });
  }

  // Shows the game's page, and hands the game what the browser reports until the game closes it.
  void Browse(const std::function<void()>& play) {
    browser.Open(OpenSignInPage());
    ASSERT_TRUE(WaitUntil(
        [&] {
          // Play runs before the lock is taken: what it does in the browser can cause a request,
          // and the listener needs the lock to answer.
          play();
          const std::lock_guard lock(serverInUse);
          while (const auto event = browser.PollEvent()) platform.browser.events.push_back(*event);
          game.Step();
          return !platform.browser.IsOpen() || !platform.addressOpener.opened.empty();
        },
        PATIENCE_SECONDS));
    ASSERT_FALSE(platform.browser.IsOpen()) << "The browser program did not start.";
    browser.Close();
    // With the listener gone, the rest of the test can use the server without taking the lock.
    site.reset();
  }

  // Members are destroyed from the last to the first, so the order matters. The browser goes
  // before the display it is shown on, and the listener before the script and the mutex that its
  // handler uses.
  VirtualDisplay display;
  std::mutex serverInUse;
  std::string extraScript;
  std::optional<devserver::Listener> site{std::in_place, 0};
  ProcessBrowser browser{ProgramFolder() + "/wendle-browser", platform.addressOpener};
};

TEST_F(RealBrowser, PressingEnterOnThePageSignsInTheFirstPlayer) {
  Browse([] {
    // Repeated in every round until the game closes the page. The search fails while the window is
    // not up yet, and the closing true keeps that from counting as an error.
    RunCommand("xdotool search --onlyvisible --name 'Sign in to Wendle' windowfocus key Return sleep 0.2 2>&1 || true");
  });
  ExpectLobbyAs("newcomer");
}

// Window lists show every named window of a program, shown or not; the sign-in window is the browser's only one.
TEST_F(RealBrowser, ShowsNoWindowButTheSignInPage) {
  std::string named;
  std::string sizes;
  Browse([&] {
    // The windows are listed once, in the first round that finds the sign-in window on screen.
    // Enter is held back until then, because it ends the sign-in and closes the window.
    if (sizes.empty() && !RunCommand("xdotool search --onlyvisible --name 'Sign in to Wendle' 2>&1 || true").empty()) {
      named = RunCommand("xdotool search --name '^wendle-browser$' 2>&1 || true");
      sizes = RunCommand(
          "for w in $(xdotool search --class wendle-browser); do xdotool getwindowgeometry $w; done 2>&1 || true");
    }
    if (!sizes.empty()) {
      RunCommand(
          "xdotool search --onlyvisible --name 'Sign in to Wendle' windowfocus key Return sleep 0.2 2>&1 || true");
    }
  });
  ASSERT_FALSE(sizes.empty()) << "The sign-in window never showed.";
  EXPECT_EQ(named, "");
  EXPECT_THAT(sizes, testing::Not(testing::HasSubstr("10x10")));
}

TEST_F(RealBrowser, ThePagesMessageStartsTheWalletPolling) {
  // Clicks the wallet link as soon as the page has loaded, so Browse has nothing to play.
  extraScript = "<script>document.getElementById('wallet-app').click()</script>";
  Browse([] {});
  // Polling begins some time after the hand-over, so the game is run on with the browser already
  // closed.
  game.RunUntil([&] { return game.server.Calls("auth/wallet/mobile/poll") > 0; });
}

TEST_F(RealBrowser, AFrameOfAnotherSiteNeitherPostsNorLoadsAsThePage) {
  std::atomic<int> frameLoads = 0;
  // A genuine message for this very page, so its coming from a foreign frame is the one thing
  // wrong with it.
  const std::string message = game.server.LinkOn(OpenSignInPage(), "wallet-app");
  // The frame tries both ways out: straight to the browser's message handler, and through the top
  // window. The catch lets the second go ahead where the first does not exist.
  const std::string post = "const m = " + Json(message).Dump() + ";" +
                           "try { window.webkit.messageHandlers.wendle.postMessage(m); } catch (e) {}" +
                           "window.top.postMessage({wendleBridge: m}, '*');";
  devserver::Listener foreign(0);
  foreign.Start([&](const devserver::Request&) {
    ++frameLoads;
    devserver::Response page = devserver::Response::Text(devserver::Status::OK, "<script>" + post + "</script>");
    page.contentType = "text/html; charset=utf-8";
    return page;
  });
  extraScript = "<iframe src=\"" + foreign.Url() + "/frame\"></iframe>";
  browser.Open(OpenSignInPage());
  ASSERT_TRUE(WaitUntil([&] { return frameLoads > 0; }, PATIENCE_SECONDS));

  std::vector<BrowserEvent> events;
  // The frame is counted before its page is sent, so its script still needs time to run and post.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  WaitUntil([&] {
    while (const auto event = browser.PollEvent()) events.push_back(*event);
    return std::chrono::steady_clock::now() > until;
  });
  ASSERT_FALSE(events.empty());
  // The login page's own load must be reported, or the checks below would pass on a browser that
  // reports nothing.
  EXPECT_EQ(events.front().kind, BrowserEvent::Kind::LoadStarted);
  for (const BrowserEvent& event : events) {
    EXPECT_NE(event.kind, BrowserEvent::Kind::PageMessage) << event.text;
    EXPECT_FALSE(event.text.starts_with(foreign.Url())) << event.text;
  }
}

}  // namespace
}  // namespace wendle
