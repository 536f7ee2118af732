// The fixture of the sign-in scene's tests.
#pragma once

#include <string>

#include "platform/qr_code.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {

class SignInTest : public GameTest {
 protected:
  // Three tries of a refused call, and a little more.
  static constexpr float ALL_TRIES_SECONDS = 8;

  SignInTest() { game.frameSeconds = 0.05f; }

  void Start() {
    game.Start(Scene::MAIN_MENU);
    game.Settle();
  }

  void PressAndSettle(std::string_view button) {
    game.Press(button);
    game.Settle();
  }

  // Answers the address of the page.
  std::string OpenSignInPage() {
    PressAndSettle("Button_Login");
    return platform.browser.page;
  }

  // Does what the page does for that link, in the in-app browser.
  void ChooseOnPage(std::string_view link) {
    const std::string target = game.server.LinkOn(OpenSignInPage(), link);
    target.starts_with("wdl.") ? platform.browser.PostMessage(target) : platform.browser.StartLoading(target);
    game.Settle();
  }

  void HoldUpToCamera(Image picture) {
    platform.cameras.Show(std::move(picture));
    game.Settle();
  }

  void Scan(const std::string& text) {
    PressAndSettle("Button_ScanQr");
    HoldUpToCamera(QrCode::Write(text, 240, 4).value());
  }

  void Cancel() {
    game.RunUntilShown("Button_CancelLogin");
    PressAndSettle("Button_CancelLogin");
  }

  void ExpectLobbyAs(std::string_view username) {
    ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
    EXPECT_EQ(ZiboSessionHelper::GetAccountWalletId(), game.server.Account(username).id);
    EXPECT_EQ(platform.protectedStorage.Get("accessToken"), game.server.AccountToken(username));
    EXPECT_EQ(CountLogged(game.server.AccountToken(username)) + CountLogged(game.server.LauncherToken(username)), 0);
    EXPECT_FALSE(platform.browser.IsOpen());
  }

  void ExpectNobodySignedIn() {
    game.Advance(ALL_TRIES_SECONDS);
    EXPECT_EQ(Engine::SceneName(), Scene::MAIN_MENU);
    EXPECT_FALSE(ZiboSessionHelper::LoggedIn());
    EXPECT_FALSE(platform.protectedStorage.Has("accessToken"));
  }

  // The panel comes up, closes by its button, and leaves the scene ready for another try.
  void ExpectPanel(const std::string& panel, std::string_view nextButton = "Button_Login") {
    ASSERT_TRUE(game.RunUntilShown(panel));
    game.Settle();
    PressAndSettle(panel + "/Button_Close");
    EXPECT_FALSE(game.IsShown("PopupMasterPanel"));
    EXPECT_TRUE(game.CanPress(nextButton));
  }

  FakePlatform& platform = game.platform;
};

}  // namespace wendle
