
/*
 * Checks the way from the lobby to the web store and back: how the address is built and kept out
 * of the log, what the player is told when it cannot open, and what is refreshed on return. A
 * button press asks the server for a handoff and opens an address; losing and regaining focus then
 * plays the trip to the browser.
 */
#include "lobby/actions/store_handoff.h"
#include "lobby_test.h"

namespace wendle {
namespace {

class Store : public LobbyTest {
 protected:
  void SetUp() override { SignInWithFakes("adventurer"); }
  std::vector<std::string>& Opened() { return game.platform.addressOpener.opened; }
};

TEST_F(Store, BuildsAndRedactsAddresses) {
  // A blank base gives no address. Otherwise spaces and trailing slashes go and /store is added,
  // unless the path already ends in it in either case. The last base has a query, so its path
  // stays and the parameters follow an "&". Escaping turns "c&" into "c%26", which cannot split
  // the query.
  const std::pair<std::string, std::string_view> cases[] = {
      {"  ", ""},
      {" https://a.test// ", "https://a.test/store?from=ingame&sid=s%201&handoffCode=c%26"},
      {"https://a.test/STORE/", "https://a.test/STORE?from=ingame&sid=s%201&handoffCode=c%26"},
      {"https://a.test/?to=/store", "https://a.test/?to=/store&from=ingame&sid=s%201&handoffCode=c%26"}};
  for (const auto& [base, expected] : cases) {
    ZiboSessionHelper::SetAuthUrl(base);
    EXPECT_EQ(BuildStoreHandoffUrl("s 1", "c&"), expected);
  }
  EXPECT_EQ(RedactHandoffUrl("x?SID=1&a=2&sid=3&handoffCode=4"),
            "x?SID=<redacted>&a=2&sid=<redacted>&handoffCode=<redacted>");
}

TEST_F(Store, GemsOpenItSignedInAndLogNoSecret) {
  game.Press("Button_Gem");
  game.Settle();

  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(CountLogged("[web-handoff:game] "), 5);
  // The handoff code is the last parameter, so it is whatever follows the final "="; a parameter
  // added after it would make this look for the wrong value. The five lines counted above show
  // that the log was really written.
  EXPECT_EQ(CountLogged(Opened()[0].substr(Opened()[0].rfind('=') + 1)), 0);
  EXPECT_EQ(CountLogged(*ZiboSessionHelper::GetSessionId()) + CountLogged(ZiboSessionHelper::GetAccessToken()), 0);
}

// Nothing is repaired between the steps. The last message therefore shows that the session is
// looked at before the address, which is still empty.
TEST_F(Store, SaysWhyItCannotOpen) {
  game.server.Refuse("auth/web-handoff", "Closed for stocktaking");
  game.Press("Button_Gem");
  DismissError("Closed for stocktaking");

  ZiboSessionHelper::SetAuthUrl("");
  game.Press("Button_Gem");
  DismissError("Store URL is not ready.");

  ZiboSessionHelper::SetSessionId("");
  game.Press("Button_Gem");
  DismissError("Store login is not ready.");
  EXPECT_THAT(Opened(), testing::IsEmpty());
}

TEST_F(Store, ComingBackWithTheFreebieOpensTheMailbox) {
  game.Press("Button_Freebie");
  game.Settle();
  SetFocus(true);
  EXPECT_FALSE(Lobby().HasPendingBlockingRequests()) << "the player never left";

  SetFocus(false);
  game.server.Visit(game.server.LinkOn(Opened().at(0), "freebie"));
  // Set before focus returns, because that return is what starts the refresh that finds the mail.
  Fake(Screen::Mailbox).pending = 1;
  SetFocus(true);
  game.Advance(1);

  EXPECT_TRUE(Lobby().screens.IsOpen(Screen::Mailbox));
  EXPECT_FALSE(game.IsShown("Button_Freebie") || game.IsShown("ConnectingPanel"));
}

TEST_F(Store, ComingBackFromBuyingGemsShowsThemAtOnce) {
  game.Press("Button_Gem");
  game.Settle();
  SetFocus(false);
  game.server.Account("adventurer").gemAmount += 500;
  SetFocus(true);
  game.Advance(1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, game.server.Account("adventurer").gemAmount);
  EXPECT_FALSE(game.IsShown("ConnectingPanel"));
}

TEST_F(Store, SaysSoWhenNoBrowserAnswers) {
  game.platform.addressOpener.answersFailure = true;
  for (const char* button : {"Button_Gem", "Button_Freebie"}) {
    game.Press(button);
    game.Settle();
    EXPECT_EQ(game.TextOf("MessagePanel/Text_Message"), WebStore::BROWSER_MISSING_MESSAGE) << button;
    game.Press("MessagePanel/Button_Ok");
    game.Settle();
    // Focus goes and comes back as after a real visit, yet nothing may be refreshed, since the
    // opener reported failure.
    SetFocus(false);
    SetFocus(true);
    EXPECT_FALSE(Lobby().HasPendingBlockingRequests()) << "nobody went to the store";
  }
}

}  // namespace
}  // namespace wendle
