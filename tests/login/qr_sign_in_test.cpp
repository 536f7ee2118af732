/*
 * Signs in by holding pictures of QR codes up to a fake camera, from the press of the scan button
 * to the lobby or an error panel. The codes are either written here or fetched as pictures from
 * the test server's site. Further tests cancel a sign-in while a reply is under way, and take the
 * camera through refusal, absence and odd mounting.
 */
#include "engine/nodes/node.h"
#include "platform/image_codec.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

class QrSignIn : public SignInTest {
 protected:
  QrSignIn() { Start(); }

  // The picture is the one the server itself draws, so its code has to suit the game's decoder and
  // parser as well.
  void ScanFromSite(const std::string& kind) {
    PressAndSettle("Button_ScanQr");
    const std::string address = game.server.Realm().siteUrl + "/qr/" + kind + ".png?account=veteran";
    HoldUpToCamera(ImageCodec::Decode(game.server.Visit(address).body).value());
  }
};

TEST_F(QrSignIn, ScanningGoesOnPastAForeignCodeToAnAccountToken) {
  // The front camera is listed first, so picking the back one can't be a matter of order.
  platform.cameras.devices = {{"front", true}, {"back", false}};
  Scan("https://a.menu.example/lunch");
  EXPECT_EQ(platform.cameras.running, "back");
  EXPECT_EQ(game.TextOf("Text_Status"), "That QR code is not a login code.");
  game.Screenshot("title-scan-qr");

  // The scan button is not pressed again: the foreign code must have left the camera running.
  HoldUpToCamera(QrCode::Write(game.server.AccountToken("veteran"), 240, 4).value());
  EXPECT_EQ(platform.cameras.running, "");
  ExpectLobbyAs("veteran");
}

TEST_F(QrSignIn, WithAHandOffCode) {
  ScanFromSite("handoff");
  ExpectLobbyAs("veteran");
}

TEST_F(QrSignIn, WithATokenOfTheAccountService) {
  ScanFromSite("service");
  ExpectLobbyAs("veteran");
}

TEST_F(QrSignIn, ARefusedCodeSaysWhyAndOpensNoPage) {
  // At 23 characters this is long enough to pass for an account token, so the refusal comes from
  // the server and not from the parser.
  Scan("a-token-that-nobody-has");
  game.Advance(ALL_TRIES_SECONDS);
  EXPECT_TRUE(game.ShowsText("This Login QR could not be verified."));
  game.Screenshot("title-qr-refused");
  ExpectPanel("ErrorPanel", "Button_ScanQr");

  game.server.Disconnect("get-account-by-token");
  Scan(game.server.AccountToken("veteran"));
  game.Advance(ALL_TRIES_SECONDS);
  EXPECT_TRUE(game.ShowsText("Unable to reach Wendle."));
  ExpectPanel("ErrorPanel", "Button_ScanQr");

  game.server.Refuse("auth/brumfell-qr", "Unknown", "2");
  ScanFromSite("service");
  ExpectPanel("ErrorPanel", "Button_ScanQr");
  // A stored token that fails leads on to the web page; a scanned one must not.
  EXPECT_THAT(platform.browser.opened, testing::IsEmpty());
}

TEST_F(QrSignIn, ACancelledAccountTokenIsDroppedAtEitherStep) {
  for (const char* slowCall : {"list-settings", "get-account-by-token"}) {
    game.server.Heal();
    // The cancel button takes about five seconds to appear, so a delay of 7 keeps the reply
    // outstanding when it is pressed. The reply then falls due within the 8 seconds that
    // ExpectNobodySignedIn waits.
    game.server.Delay(slowCall, 7);
    Scan(game.server.AccountToken("veteran"));
    Cancel();
    ExpectNobodySignedIn();
    EXPECT_FALSE(game.IsShown("PopupMasterPanel"));
  }
}

TEST_F(QrSignIn, ALateReplyDoesNotReplaceThePlayerWhoCameInMeanwhile) {
  game.server.Delay("auth/brumfell-qr", 20);
  ScanFromSite("service");
  Cancel();
  ChooseOnPage("adventurer");
  ExpectLobbyAs("adventurer");

  // Moves past the moment when the delayed reply for veteran is due, with adventurer already in
  // the lobby.
  game.Advance(20);
  ExpectLobbyAs("adventurer");
}

TEST_F(QrSignIn, SaysWhyTheCameraCannotBeUsed) {
  platform.cameras.access = CameraAccess::Pending;
  PressAndSettle("Button_ScanQr");
  EXPECT_EQ(game.TextOf("Text_Status"), "Requesting camera access...");
  // Access is never answered here, so waiting too long has to count as a refusal.
  game.Advance(8);
  EXPECT_EQ(game.TextOf("Text_Status"), "Camera access denied.");
  ExpectPanel("ScanQrModal", "Button_ScanQr");

  platform.cameras.access = CameraAccess::Granted;
  platform.cameras.devices.clear();
  PressAndSettle("Button_ScanQr");
  EXPECT_EQ(game.TextOf("Text_Status"), "No camera found.");
  game.Screenshot("title-no-camera");
  ExpectPanel("ScanQrModal", "Button_ScanQr");
}

TEST_F(QrSignIn, ThePreviewStandsUprightAndClosingTurnsTheCameraOff) {
  platform.cameras.devices = {{"front", true}};
  platform.cameras.verticallyMirrored = true;
  platform.cameras.rotationDegrees = 90;
  PressAndSettle("Button_ScanQr");
  EXPECT_EQ(platform.cameras.running, "front");
  // The preview undoes what the camera reports: a mirrored picture is flipped by a y scale of -1,
  // and a turn of 90 degrees is met with -90.
  EXPECT_EQ(game.Find("CameraPreview").Scale().y, -1);
  EXPECT_EQ(game.Find("CameraPreview").Rotation(), -90);

  ExpectPanel("ScanQrModal");
  EXPECT_EQ(platform.cameras.running, "");
}

}  // namespace
}  // namespace wendle
