
/*
 * Plays the start of a lobby against a scripted server and checks what happens without the
 * player's help. A blocked start must end on the main menu with nothing built, while a good one
 * must fetch the catalogue once, settle the profile icon, pay out dojo earnings and reopen a
 * queued raid. Startup tests that alter the server do so before the start, because the requests go
 * out unprompted. Two suites share one row type, one for starts that fail and one for a payout
 * whose reply goes wrong. The last tests move the clock on to see when the session check is sent.
 */
#include "base/format.h"
#include "lobby_test.h"

namespace wendle {
namespace {

using Startup = LobbyTest;

// One row of a parameterized suite. A plain function pointer holds the arrangement, so a row's
// lambda cannot capture anything; the notice may be left out where the suite does not read it.
struct Obstacle {
  const char* name;
  void (*arrange)(TestServer& server);
  const char* toldAtSignIn = "";  // The notice that a sign-in with the launcher's token comes back to.
};

class BlockedStartup : public LobbyTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(BlockedStartup, LeadsBackToTheSignInWithNothingBuilt) {
  game.frameSeconds = 0.1f;
  GetParam().arrange(game.server);
  StartWithFakes("newcomer");

  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
  // The list that gains "raid r1" when a lobby does open must still be empty here.
  EXPECT_THAT(calls, testing::IsEmpty());
}

// The launcher's token signs in again at once, and its settings gate says why the server is closed; after an account
// that could not be loaded, that would only fail again, so the sign-in says so and waits.
TEST_P(BlockedStartup, WithTheLaunchersTokenComesBackToTheNoticeThatSaysWhy) {
  game.frameSeconds = 0.1f;
  game.platform.application.arguments = {"-token", game.server.LauncherToken("newcomer")};
  GetParam().arrange(game.server);
  StartWithFakes("newcomer");

  ASSERT_TRUE(Reaches(Scene::MAIN_MENU));
  game.Advance(30);
  EXPECT_TRUE(game.IsShown(GetParam().toldAtSignIn));
  // Counted over the whole run, including the 30 seconds on the menu: the return stops at a notice
  // before the launcher's token is exchanged.
  EXPECT_EQ(game.server.Calls("get-account-by-access-token"), 0);
}

// The empty first argument leaves out the prefix, and the last lambda turns the row's name into
// the test's suffix, so names must be unique in the suite and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    , BlockedStartup,
    testing::Values(
        Obstacle{"Outdated", [](TestServer& server) { server.SetSetting("MIN_VERSION", "9000"); }, "NeedUpdatePanel"},
        Obstacle{"Maintenance", [](TestServer& server) { server.DeclareMaintenance("Back soon"); }, "MaintenancePanel"},
        Obstacle{"NoCatalogue", [](TestServer& server) { server.Disconnect("get-all"); }, "ErrorPanel"},
        Obstacle{"NoAccount", [](TestServer& server) { server.Answer("get-account-full", 200, R"({"data":{}})"); },
                 "ErrorPanel"},
        Obstacle{"TooFewCreatures",
                 [](TestServer& server) {
                   // Unlike the row above, this reply does hold a wallet, with an id and an empty
                   // AccountStat, so the start has to fail on what the account lacks and not on
                   // its absence.
                   server.Answer("get-account-full", 200,
                                 R"({"data":{"getAccountWallet":{"id":"a","AccountStat":{}}}})");
                 },
                 "ErrorPanel"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Startup, NeedsASignedInPlayer) {
  game.Start(Scene::LOBBY);
  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
}

TEST_F(Startup, FailedSettingsSayWhyAndOfferAWayBack) {
  game.Authenticate("newcomer");
  game.server.Disconnect("list-settings");
  game.Start(Scene::LOBBY);
  game.RunUntilShown("ErrorPanel");
  game.Settle();
  game.Screenshot("lobby-no-settings");

  DismissError("Unable to reach Wendle. Check your connection and try again.");
  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
}

// The count is still 1 after both the sign-in and a second start of the lobby, so the catalogue
// outlives the scene; the reload button alone takes it to 2.
TEST_F(Startup, DownloadsTheCatalogueAgainOnlyForAReload) {
  game.SignIn("newcomer");
  game.Start(Scene::LOBBY);
  game.RunUntilScene(Scene::LOBBY);
  EXPECT_EQ(game.server.Calls("get-all"), 1);

  game.Press("Button_Settings");
  game.Settle();
  game.Press("Button_Reload");
  EXPECT_TRUE(game.RunUntil([&] { return game.server.Calls("get-all") == 2; }));
}

// The icon must reach both sides: the session holds one, the server stores the same one, and no
// blocking request is left open.
TEST_F(Startup, GivesAnIconToAnAccountWithoutOne) {
  game.server.Account("newcomer").profileIconId = "";
  game.SignIn("newcomer");

  EXPECT_NE(ZiboSessionHelper::GetProfileIconId(), "");
  EXPECT_EQ(game.server.Account("newcomer").profileIconId, ZiboSessionHelper::GetProfileIconId());
  EXPECT_FALSE(Lobby().HasPendingBlockingRequests());
}

TEST_F(Startup, CollectsDojoEarningsOnceInAWhile) {
  // Read before the start, since the collection happens during it and the later comparison needs
  // the balance from before the payout.
  const int shards = game.server.Account("adventurer").shardAmount;
  StartWithFakes("adventurer");
  game.RunUntilScene(Scene::LOBBY);

  EXPECT_TRUE(game.ShowsText("Dojo Earning Collected"));
  EXPECT_GT(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards);
  EXPECT_EQ(game.TextOf("Shards"), FormatCount(game.server.Account("adventurer").shardAmount));
  game.Screenshot("lobby-dojo-earning");

  // A second start soon after the first must not collect again, so the count stays at 1.
  game.Start(Scene::LOBBY);
  game.RunUntilScene(Scene::LOBBY);
  EXPECT_EQ(game.server.Calls("collect-all-gym-earning"), 1);
}

// Its reply lost after the server paid, lost before it arrived, or a yes without its record: the reload shows what
// was paid, under the same title, and once.
class UncertainDojoCollection : public LobbyTest, public testing::WithParamInterface<Obstacle> {};

// However the first call goes wrong, the end state is the same: no error, a server balance above
// the starting one, and a session wallet equal to it. The 20 seconds leave room for the recovery
// before this is checked.
TEST_P(UncertainDojoCollection, ShowsWhatTheServerPaid) {
  const int shards = game.server.Account("adventurer").shardAmount;
  GetParam().arrange(game.server);
  StartWithFakes("adventurer");
  game.RunUntilScene(Scene::LOBBY);
  game.Advance(20);

  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.ShowsText("Dojo Earning Collected"));
  EXPECT_GT(game.server.Account("adventurer").shardAmount, shards);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, game.server.Account("adventurer").shardAmount);
  game.Press("ObtainedPopup/Button_Ok");
  game.Settle();
  EXPECT_FALSE(game.IsShown("ObtainedPopup")) << "the payout is shown once";
}

// Being a constant at namespace scope, it can be used in the lambdas below without a capture,
// which keeps them convertible to the function pointer in the row.
constexpr auto COLLECT_ALL = "collect-all-gym-earning";

INSTANTIATE_TEST_SUITE_P(
    , UncertainDojoCollection,
    testing::Values(Obstacle{"LostAfterApplied", [](TestServer& server) { server.DropReply(COLLECT_ALL, 1); }},
                    Obstacle{"LostBeforeArrival", [](TestServer& server) { server.Disconnect(COLLECT_ALL, 1); }},
                    Obstacle{"WithoutRecord",
                             [](TestServer& server) {
                               server.Rewrite(
                                   COLLECT_ALL, [](Json& reply) { reply.Remove("data"); }, 1);
                             }}),
    [](const auto& info) { return info.param.name; });

// The raid is queued while the lobby is still loading. It must not open when the account arrives,
// but within two frames of the lobby scene being reached.
TEST_F(Startup, ReopensARaidOnceTheLoadingScreenIsGone) {
  StartWithFakes("newcomer");
  ZiboSessionHelper::QueueBossRaidLobbyReturn("r1");
  game.RunUntil([] { return Lobby().IsAccountLoaded(); });
  EXPECT_THAT(calls, testing::Not(testing::Contains("raid r1")));

  game.RunUntilScene(Scene::LOBBY);
  game.Step(2);
  EXPECT_THAT(calls, testing::Contains("raid r1"));
  EXPECT_FALSE(game.IsShown("ObtainedPopup")) << "a player without a dojo has earned nothing";
}

using SessionCheck = LobbyTest;

TEST_F(SessionCheck, WaitsForFocusAndForOpenRequests) {
  game.SignIn("newcomer");
  // The starting count is captured once, when the lambda is made, so each call returns the total
  // since then and not since the previous call: 0, 0, then 1.
  const auto newChecks = [&, before = game.server.Calls("auth/session-check")] {
    game.Settle();
    return game.server.Calls("auth/session-check") - before;
  };

  SetFocus(false);
  TestClock().Advance(61);
  EXPECT_EQ(newChecks(), 0);

  // Begun before focus returns, or the overdue check would go out at once. The clock is moved only
  // once, so the same check is held back first by focus and then by this request, and goes out
  // when the request ends.
  ASSERT_TRUE(Lobby().TryBeginInlineRequest("test.change", nullptr));
  SetFocus(true);
  EXPECT_EQ(newChecks(), 0);

  Lobby().EndInlineRequest("test.change");
  EXPECT_EQ(newChecks(), 1);
  EXPECT_FALSE(Lobby().IsLeaving());
}

TEST_F(SessionCheck, LeavesAfterOneFailure) {
  game.SignIn("newcomer");
  const int before = game.server.Calls("auth/session-check");
  game.server.Disconnect("auth/session-check");
  TestClock().Advance(61);

  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
  // Exactly one more than after the sign-in: the failed call is counted, and leaving does not wait
  // for a second try.
  EXPECT_EQ(game.server.Calls("auth/session-check"), before + 1);
}

}  // namespace
}  // namespace wendle
