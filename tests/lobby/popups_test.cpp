
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/profile/profile_controller.h"
#include "lobby/settings/zibo_setting_controller.h"
#include "lobby_test.h"
#include "platform/qr_code.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/input_text_controller.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

class Popups : public LobbyTest {
 protected:
  // Settling lets the popup finish opening or closing before the next check. Tests that must act
  // while a reply is still out use `game.Press` alone.
  void Open(std::string_view button) {
    game.Press(button);
    game.Settle();
  }

  // Reads the QR code from the pixels on screen, so it proves what a phone's camera would see.
  // Alpha is dropped because the reader is given three bytes a pixel; the result is empty when no
  // code is read.
  std::optional<std::string> ScanScreen() {
    const Image screen = game.Capture();
    std::vector<std::uint8_t> rgb;
    for (const Rgba& pixel : screen.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    return QrCode::Read(rgb, screen.Size());
  }
};

// Times are compared as instants, not as text: "a" at 07:00-05:00 is 12:00 UTC, "b" without a zone
// counts as UTC and ties with it, "old" at 13:00+02:00 is 11:00, and "new" leads by half a second.
// Ties go by id, so "a" precedes "b" though it was added later. A day that does not exist, such as
// 30 February, counts as undated, like "soon".
TEST(ProfileIcons, NewestComeFirstAndUndatedLast) {
  ProfileController::Icons icons;
  for (const auto& [id, date] : {std::pair{"z", "soon"},
                                 {"y", "2026-02-30"},
                                 {"old", "2026-01-05T13:00:00+02:00"},
                                 {"b", "2026-01-05 12:00"},
                                 {"a", "2026-01-05T07:00:00-05:00"},
                                 {"new", "2026-01-05T12:00:00.5Z"}}) {
    icons.push_back(MakeRef<ProfileIconBaseObj>(ProfileIconBaseObj{.createdAt = date, .profileIconId = id}));
  }
  Calls order;
  for (const auto& icon : ProfileController::Sorted(icons)) order.push_back(icon->profileIconId);
  EXPECT_THAT(order, testing::ElementsAre("new", "a", "b", "old", "y", "z"));
}

TEST_F(Popups, TheProfileSavesTheIconThatWasSent) {
  game.SignIn("veteran");
  Open("Button_Profile");
  game.Press("Icon_Moon");
  game.Screenshot("lobby-profile");
  // The refusal must leave the popup open with the moon still chosen, since the next save presses
  // the button again without choosing anew.
  game.server.Refuse("update-profile-icon-id", "Not that one", "1", 1);
  game.Press("Button_Save");
  DismissError("Not that one");

  // With the reply held, the second press and the change to the sun both fall while the first save
  // is still on its way.
  game.server.HoldReplies();
  game.Press("Button_Save");
  game.TryPress("Button_Save");
  game.Press("Icon_Sun");
  game.server.Release();
  game.Settle();

  // One call was refused and one was held; the repeated press sent none.
  EXPECT_EQ(game.server.Calls("update-profile-icon-id"), 2);
  // The picture follows the icon in the request, not the one selected when the reply came.
  EXPECT_EQ(game.Find<Picture>("Image_Profile").Path(), "ProfileIcon/Moon");
  EXPECT_FALSE(game.IsShown("ProfileSelectPopup"));
}

TEST_F(Popups, SettingsApplyAtOnce) {
  SignInWithFakes("veteran");
  Open("Button_Settings");
  game.Screenshot("lobby-settings");
  game.Press("Toggle_BGM");
  EXPECT_EQ(game.platform.audio.CurrentTrack(), "");

  // The lobby's first build also rebuilds Morph, so without this the check below would pass even
  // if the toggle did nothing.
  calls.clear();
  game.Press("Toggle_STARTERZIBO");
  EXPECT_THAT(calls, testing::Contains("Morph.Rebuild"));

  Open("SettingsPopup/Button_Close");
  // The same toggle is locked while the training screen is open.
  Lobby().OpenScreen(Screen::PartTraining);
  Open("Button_Settings");
  EXPECT_FALSE(game.CanPress("Toggle_STARTERZIBO"));
}

// Battles play at their normal speed without the season pass, whatever the choice, and the choice says so.
TEST_F(Popups, FastBattlesNameThePassThatTheyNeed) {
  // The pass is set on the server's account before signing in, so each round loads the lobby with
  // its own value.
  for (const bool hasPass : {false, true}) {
    SCOPED_TRACE(hasPass);
    game.server.Account("veteran").AccountStat->seasonPassEnabled = hasPass ? 1 : 0;
    game.SignIn("veteran");
    Open("Button_Settings");
    game.Press("Toggle_FASTMODE");
    EXPECT_EQ(game.IsShown("SettingsPopup/Text_Need"), !hasPass);
    if (!hasPass) {
      EXPECT_EQ(game.TextOf("SettingsPopup/Text_Need"), "Needs the season pass");
      // The notice sits beside the caption, and the two must not overlap at any of the window
      // sizes tried.
      game.AtEverySize("lobby-settings-needs-pass",
                       [&](PixelSize) { game.ExpectApart("SettingsPopup/Caption/Text", "SettingsPopup/Text_Need"); });
    }
    Open("SettingsPopup/Button_Close");
  }
}

TEST_F(Popups, TheLoginQrHoldsTheTokenOnlyWhileShown) {
  game.SignIn("adventurer");
  Open("Button_Settings");
  Open("Button_LoginQr");
  game.Screenshot("lobby-login-qr");
  EXPECT_EQ(ScanScreen(), ZiboSessionHelper::GetAccessToken());

  // Taken after the popup opened, so that only the checks caused by closing it are counted.
  const int checks = game.server.Calls("auth/session-check");
  game.server.SignInElsewhere("adventurer");
  game.server.HoldReplies();
  game.Press("LoginQrPopup/Button_Close");
  // A second close while the first one's session check is still held must not send another check.
  Engine::Find<ZiboSettingController>()->CloseLoginQr();
  // The code disappears at once, without waiting for the server's answer.
  EXPECT_FALSE(game.IsShown("Image_Qr"));
  game.server.Release();

  // The check then finds that the account signed in elsewhere, and the player is sent out of the
  // lobby.
  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
  EXPECT_EQ(game.server.Calls("auth/session-check"), checks + 1);
}

TEST_F(Popups, ClosingTheLoginQrGoesBackToTheSettings) {
  game.SignIn("adventurer");
  Open("Button_Settings");
  Open("Button_LoginQr");
  EXPECT_FALSE(game.IsShown("SettingsPopup"));
  Open("LoginQrPopup/Button_Close");
  EXPECT_FALSE(game.IsShown("LoginQrPopup"));
  EXPECT_TRUE(game.IsShown("SettingsPopup"));
  // The session is still good here, so the check on closing leaves the player in the lobby.
  EXPECT_EQ(Engine::SceneName(), Scene::LOBBY);
  game.Screenshot("lobby-login-qr-closed");
}

TEST_F(Popups, LoggingOutForgetsTheToken) {
  game.SignIn("adventurer");
  Open("Button_Settings");
  game.Press("Button_Logout");

  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
  EXPECT_EQ(ZiboSessionHelper::GetAccessToken(), "");
  EXPECT_FALSE(ZiboSessionHelper::LoggedIn());
}

TEST_F(Popups, ALatePictureStaysOutOfAnotherGuide) {
  game.SignIn("newcomer");
  InfoPanelController& info = *Lobby().infoPanelController;
  // The first picture is two seconds late, so its guide is closed and another opened before it
  // arrives.
  game.server.Delay("/resources/ManaCores.png", 2);
  info.DisplayInfoPanel("ManaCores.png");
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Loading..."));

  Open("InfoPopup/Button_Close");
  info.DisplayInfoPanel("MetaCrystals.png");
  // Three seconds pass the delay, so the late picture has had its chance to replace the new one.
  game.Advance(3);
  EXPECT_THAT(info.infoImage->Path(), testing::HasSubstr("MetaCrystals"));
  // The load that was overtaken must still give up its request key.
  EXPECT_FALSE(Lobby().IsRequestActive("info-panel.load"));
  game.Screenshot("lobby-info");
}

TEST_F(Popups, AMessageTakesThePlaceOfTheConnectingOverlay) {
  game.SignIn("newcomer");
  Lobby().DisplayConnecting();
  Lobby().DisplayMessagePanel("Unavailable", "You can only favourite up to 20 stages.");
  game.Settle();
  game.Screenshot("lobby-message");
  EXPECT_FALSE(game.IsShown("ConnectingPanel"));

  Open("MessagePanel/Button_Ok");
  EXPECT_FALSE(game.IsShown("MessagePanel"));
  EXPECT_TRUE(Lobby().ShouldTrackSession());
}

TEST_F(Popups, OnlyARegularIsAskedToRateAndOnlyOnce) {
  game.SignIn("veteran");
  const auto isAsked = [&](int streak) {
    // The streak decides: with the same five hunts, 2 is too few and 3 is enough. Having pressed
    // the vote button, the player is not asked again at 3.
    ZiboSessionHelper::GetAccountStat()->dailyLoginStreak = streak;
    ZiboSessionHelper::GetAccountStat()->dailyWildHuntCount = 5;
    Lobby().CheckDisplayVoteUs();
    game.Settle();
    return game.IsShown("VoteUsPanel");
  };
  EXPECT_FALSE(isAsked(2));
  ASSERT_TRUE(isAsked(3));
  game.Screenshot("lobby-vote");

  Open("Button_Vote");
  EXPECT_THAT(game.platform.addressOpener.opened, testing::ElementsAre("https://store.test/wendle/rate"));
  EXPECT_FALSE(isAsked(3));
}

// Escape answers each popup of the lobby as its own way out does: a message, such as the one that no browser answered,
// an error or a reward is dismissed, and a question or a text entry is declined, never accepted. In a text entry the
// first Escape only lets go of the keyboard, as a phone's back button first puts its keyboard away.
TEST_F(Popups, EscapeClosesEachAsItsWayOutDoes) {
  game.platform.addressOpener.answersFailure = true;
  game.SignIn("veteran");
  ZiboLobbyController& lobby = Lobby();
  // Counts the accepting callbacks of the question and the text entry; it must still be zero at
  // the end.
  int accepted = 0;
  const std::pair<const char*, std::function<void()>> popups[] = {
      {"MessagePanel", [&] { game.Press("Button_Gem"); }},
      {"ErrorPanel", [&] { lobby.DisplayErrorPanel("The forge is cold."); }},
      {"ObtainedPopup",
       [&] {
         lobby.obtainedController->ResetObtainedList();
         lobby.obtainedController->SetGemObtained(5);
         lobby.obtainedController->DisplayObtainedPanel();
       }},
      {"ConfirmationPopup",
       [&] {
         lobby.confirmationController->GetConfirmation({&lobby, [&] { ++accepted; }});
       }},
      {"InputTextPopup",
       [&] {
         lobby.inputTextController->GetInputText("Team", {&lobby, [&](const std::string&) { ++accepted; }});
       }},
      {"VoteUsPanel", [&] { lobby.DisplayVoteUsPanel(); }}};
  for (const auto& [popup, open] : popups) {
    open();
    game.Settle();
    ASSERT_TRUE(game.IsShown(popup));
    // With the keyboard taken by a text entry, this press only releases it, and the next one
    // closes the popup.
    if (game.platform.window.textInput) game.PressKey(Key::Escape);
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(game.IsShown(popup));
    // A button of the hub that can be pressed shows that no overlay was left behind to cover it.
    EXPECT_TRUE(game.CanPress("Button_Settings")) << popup;
  }
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(Engine::SceneName(), Scene::LOBBY);
}

}  // namespace
}  // namespace wendle
