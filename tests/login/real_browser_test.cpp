// The real browser program on a virtual display, showing the development server's real page over a real socket.

#include <mutex>

#include "base/files.h"
#include "devserver/socket/listener.h"
#include "platform/linux/process_browser.h"
#include "sign_in_test.h"
#include "support/platform/real_system.h"
#include "support/platform/virtual_display.h"

namespace wendle {
namespace {

constexpr int PATIENCE_SECONDS = 120;

class RealBrowser : public SignInTest {
 protected:
  RealBrowser() {
    game.server.Realm().siteUrl = site->Url();
    game.server.SetSetting("AUTH_URL", site->Url());
    Start();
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
          play();
          const std::lock_guard lock(serverInUse);
          while (const auto event = browser.PollEvent()) platform.browser.events.push_back(*event);
          game.Step();
          return !platform.browser.IsOpen() || !platform.addressOpener.opened.empty();
        },
        PATIENCE_SECONDS));
    ASSERT_FALSE(platform.browser.IsOpen()) << "The browser program did not start.";
    browser.Close();
    site.reset();
  }

  VirtualDisplay display;
  std::mutex serverInUse;
  std::string extraScript;
  std::optional<devserver::Listener> site{std::in_place, 0};
  ProcessBrowser browser{ProgramFolder() + "/wendle-browser", platform.addressOpener};
};

TEST_F(RealBrowser, PressingEnterOnThePageSignsInTheFirstPlayer) {
  Browse([] {
    RunCommand("xdotool search --onlyvisible --name 'Sign in to Wendle' windowfocus key Return sleep 0.2 2>&1 || true");
  });
  ExpectLobbyAs("newcomer");
}

TEST_F(RealBrowser, ThePagesMessageStartsTheWalletPolling) {
  extraScript = "<script>document.getElementById('wallet-app').click()</script>";
  Browse([] {});
  game.RunUntil([&] { return game.server.Calls("auth/wallet/mobile/poll") > 0; });
}

}  // namespace
}  // namespace wendle
