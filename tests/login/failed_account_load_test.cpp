// A sign-in whose lobby cannot load the account, or the game's data, comes back to say which, and waits for the player
// to try again.
#include <functional>
#include <tuple>

#include "base/json_limits.h"
#include "base/text.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

constexpr auto ACCOUNT = "get-account-full";
// Two pairs of messages, for the account and for the catalogue: one asks the player to check the
// connection when no reply came, the other says that a reply came but could not be read.
constexpr auto NOT_LOADED = "Your account could not be loaded. Check your connection and try again.";
constexpr auto UNREADABLE = "Your account could not be loaded. The server's reply could not be read.";
constexpr auto NO_CATALOGUE = "The game's data could not be loaded. Check your connection and try again.";
constexpr auto UNREADABLE_CATALOGUE = "The game's data could not be loaded. The server's reply could not be read.";

// The helpers are meant to run in the order they are written: sent back, told and waiting, then
// retried. The server stays broken until the last one heals it.
class FailedAccountLoad : public SignInTest {
 protected:
  // Back on the sign-in, after the lobby's last try.
  void ExpectSentBack() {
    // The run begins on the main menu, so waiting for that scene alone would succeed at once; the
    // lobby has to be seen first. A failed ASSERT here leaves this helper but not the test that
    // called it.
    ASSERT_TRUE(game.RunUntil([] { return Engine::SceneName() == Scene::LOBBY; }));
    ASSERT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
    game.Settle();
  }

  // Says why, holds nothing of the account that failed, and sends nothing more however long it is left.
  void ExpectToldAndWaiting(std::string_view why = NOT_LOADED) {
    // Clears the counts so that the zero below covers just the 120 seconds of waiting. Checks on
    // earlier requests must therefore come before this helper is called.
    game.server.ForgetRequests();
    game.Advance(120);
    EXPECT_EQ(Engine::SceneName(), Scene::MAIN_MENU);
    EXPECT_EQ(game.server.Calls(TestServer::ANY_ENDPOINT), 0);
    EXPECT_TRUE(game.IsShown("ErrorPanel"));
    EXPECT_EQ(game.TextOf("Error_Message"), why);
    // The session may hold no wallet at all. If it holds one, its values must be those of the
    // server's own record and not the damaged ones from the reply.
    if (const auto held = ZiboSessionHelper::GetAccountWallet()) {
      const auto& served = game.server.Account("veteran");
      EXPECT_EQ(std::tuple(held->gemAmount, held->shardAmount, held->energyLimit),
                std::tuple(served.gemAmount, served.shardAmount, served.energyLimit));
    }
  }

  // One press closes the notice; the next, with the server healed, leads in.
  void ExpectRetriedBy(std::string_view button) {
    // Healed before the presses, because the second one sends the requests again at once.
    game.server.Heal();
    PressAndSettle("ErrorPanel/Button_Close");
    PressAndSettle(button);
    ExpectLobbyAs("veteran");
  }
};

// Uses std::function where a bare pointer would not do, since some rows capture an endpoint and a
// body. The default message suits a reply that never arrives; rows with an unreadable reply or a
// catalogue failure name their own.
struct Harm {
  const char* name;
  std::function<void(TestServer& server)> inflict;
  const char* told = NOT_LOADED;
};

class AccountUnloadable : public FailedAccountLoad, public testing::WithParamInterface<Harm> {};

TEST_P(AccountUnloadable, AfterTheLaunchersTokenIsSaidAndWaitsForItsButton) {
  platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  GetParam().inflict(game.server);
  Start();
  ExpectSentBack();
  // One exchange only: coming back to the menu does not use the launcher's token again by itself.
  // Asked here because the next call forgets the requests.
  EXPECT_EQ(game.server.Calls("get-account-by-access-token"), 1);
  ExpectToldAndWaiting(GetParam().told);
  game.Screenshot(std::string("title-account-") + GetParam().name);
  ExpectRetriedBy("Button_UseVelderHub");
}

TEST_F(FailedAccountLoad, TheNoticeReadsWholeAtEverySize) {
  platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  game.server.Disconnect(ACCOUNT);
  Start();
  ExpectSentBack();
  // The load fails once, and the same open notice is then checked at each size.
  game.AtEverySize("title-account-not-loaded", [&](PixelSize) {
    EXPECT_TRUE(game.ShowsText(NOT_LOADED));
    EXPECT_TRUE(game.CanPress("ErrorPanel/Button_Close"));
  });
}

// One entry more than the limit allows, computed from the constant so that the case follows when
// the limit changes.
std::string OverTheLimits() {
  return R"({"resultCode":"0","data":{"getAccountWallet":{"accountMails":[)" +
         Join(std::vector<std::string>(json_limits::MAX_ENTRIES + 1, "0"), ",") + "]}}}";
}

// Replies that no honest server sends, however long the player has played: they cost far more once parsed than their
// bytes, and are refused.
std::string AccountOf(std::string_view fields) {
  // Takes the members of the wallet without their outer braces, such as "accountItems":[{},{}],
  // and closes the wallet, the data and the reply around them.
  return R"({"resultCode":"0","data":{"getAccountWallet":{)" + std::string(fields) + "}}}";
}

// Rows(3, "{}") gives [{},{},{}].
std::string Rows(std::size_t count, std::string_view row) {
  return "[" + Join(std::vector<std::string>(count, std::string(row)), ",") + "]";
}

// Spreads the rows over fifteen lists of 65,000, which makes 975,000 empty objects in about three
// megabytes of text.
std::string CatalogueOfEmptyRows() {
  std::string lists;
  for (const char* key :
       {"listZiboBases", "listPartBases", "listSkillBases", "listStages", "listMonsters", "listGymBases",
        "listItemBases", "listOfferBases", "listPrimalCoreBases", "listManaCoreBases", "listQuestBases",
        "listStarterZibos", "listMetaBases", "listLandBases", "listAccessoryBases"}) {
    lists += (lists.empty() ? R"(")" : R"(,")") + std::string(key) + R"(":{"items":)" + Rows(65'000, "{}") + "}";
  }
  return R"({"resultCode":"0","data":{)" + lists + "}}";
}

// Captures copies, because the returned function runs long after the parameters are gone.
std::function<void(TestServer& server)> Answered(std::string endpoint, std::string body) {
  return [endpoint, body](TestServer& server) { server.Answer(endpoint, 200, body); };
}

// An account whose field holds what the game cannot hold as it was sent.
std::function<void(TestServer& server)> Damaged(std::string key, std::string value) {
  // Changes one field and leaves the rest of the reply as the server wrote it. The value is JSON
  // text, so -5 arrives as a number and "123" with its quotes as a string. The energy count sits
  // one level deeper, in AccountStat; other keys belong to the wallet itself.
  return [key, value](TestServer& server) {
    server.Rewrite(ACCOUNT, [key, value](Json& reply) {
      Json* account = reply.Find("data")->Find("getAccountWallet");
      key == "dailyEnergyCount" ? void(account->Find("AccountStat")->Set(key, Json::Parse(value)))
                                : void(account->Set(key, Json::Parse(value)));
    });
  };
}

// The number rows sit on the edges of a 32-bit int: 2147483648 is one above the largest and
// -2147483649 one below the smallest. -2147483648 does fit, yet is refused as -5 is. A row's name
// ends up in both the test's name and its screenshot's, so it must be unique. Bodies passed to
// Answered are built when the suite is registered, before the first test runs.
INSTANTIATE_TEST_SUITE_P(
    , AccountUnloadable,
    testing::Values(
        Harm{"Lost", [](TestServer& server) { server.Disconnect(ACCOUNT); }},
        Harm{"OverTheLimits", [](TestServer& server) { server.Answer(ACCOUNT, 200, OverTheLimits()); }, UNREADABLE},
        Harm{"MillionsOfRows", Answered(ACCOUNT, AccountOf(R"("accountItems":)" + Rows(1'200'000, "{}"))), UNREADABLE},
        Harm{"NestedTooDeeply",
             Answered(ACCOUNT, AccountOf(R"("accountMails":)" + std::string(200, '[') + std::string(200, ']'))),
             UNREADABLE},
        Harm{"AMegabyteName", Answered(ACCOUNT, AccountOf(R"("nickname":")" + std::string(1 << 20, 'n') + R"(")")),
             UNREADABLE},
        Harm{"CatalogueOfEmptyRows", Answered("get-all", CatalogueOfEmptyRows()), UNREADABLE_CATALOGUE},
        Harm{"NoCatalogue", [](TestServer& server) { server.Disconnect("get-all"); }, NO_CATALOGUE},
        Harm{"GemsBeyondAnInt", Damaged("gemAmount", "2147483648"), UNREADABLE},
        Harm{"GemsAsText", Damaged("gemAmount", R"("123")"), UNREADABLE},
        Harm{"ShardsBelowAnInt", Damaged("shardAmount", "-2147483649"), UNREADABLE},
        Harm{"GemsBelowZero", Damaged("gemAmount", "-5"), UNREADABLE},
        Harm{"ShardsAtAnIntsEnd", Damaged("shardAmount", "-2147483648"), UNREADABLE},
        Harm{"EnergyLimitWithAFraction", Damaged("energyLimit", "1.5"), UNREADABLE},
        Harm{"EnergyUsedAsText", Damaged("dailyEnergyCount", R"("1")"), UNREADABLE}),
    [](const auto& info) { return info.param.name; });

// The other ways in come back to the same notice, and their stored token is there to continue with.
class WaysIn;
struct WayIn {
  const char* name;
  // A pointer to a member of a class that takes this struct as its parameter, which is why that
  // class is declared ahead.
  void (WaysIn::*signIn)();
};

// The ways in are public because the rows below take their addresses from outside the class.
class WaysIn : public FailedAccountLoad, public testing::WithParamInterface<WayIn> {
 public:
  void ByDeepLink() { platform.deepLinks.Push(game.server.LinkOn(OpenSignInPage(), "veteran")); }
  // A launch address is there from the start of the game, so this starts it a second time; the
  // first start, made by the test, is what the sign-in page is opened from.
  void ByLaunchAddress() {
    platform.deepLinks.launchAddress = game.server.LinkOn(OpenSignInPage(), "veteran");
    Start();
  }
  void ByQrCode() { Scan(game.server.AccountToken("veteran")); }
  // The wallet app's address is the last one opened, after the choice on the page.
  void ByWalletApp() {
    ChooseOnPage("wallet-app");
    game.server.Visit(game.server.LinkOn(platform.addressOpener.opened.back(), "veteran"));
  }
};

// Only the account request is cut off, so the sign-in itself succeeds and the failure comes in the
// lobby. The member pointer call needs its outer parentheses, as the call would otherwise bind
// first.
TEST_P(WaysIn, ComeBackToSayItAndWaitForContinue) {
  Start();
  game.server.Disconnect(ACCOUNT);
  (this->*GetParam().signIn)();
  ExpectSentBack();
  ExpectToldAndWaiting();
  ExpectRetriedBy("Button_Continue");
}

INSTANTIATE_TEST_SUITE_P(, WaysIn,
                         testing::Values(WayIn{"DeepLink", &WaysIn::ByDeepLink},
                                         WayIn{"LaunchAddress", &WaysIn::ByLaunchAddress},
                                         WayIn{"QrCode", &WaysIn::ByQrCode}, WayIn{"WalletApp", &WaysIn::ByWalletApp}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wendle
