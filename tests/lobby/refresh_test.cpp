
#include "base/text.h"
#include "lobby_test.h"

namespace wendle {
namespace {

class Refresh : public LobbyTest {
 protected:
  // The first build has already been recorded when a test begins, so `calls` is not empty.
  void SetUp() override { SignInWithFakes("veteran"); }

  // Clears the list first, so the result holds only what this one refresh caused.
  std::string CallsOf(LobbyUiScope scope, bool forced = false) {
    calls.clear();
    Lobby().RefreshUi(scope, forced);
    return Join(calls, " ");
  }
};

TEST_F(Refresh, TheBuildGoesThroughTheScreensInOrder) {
  // Hiding and the season's panel are left out of the comparison. Repeats stay in: Temple is
  // rebuilt twice and Lab is rebuilt and later refreshed, and both are part of the expected order.
  std::erase_if(calls,
                [](const std::string& call) { return call.ends_with(".Hide") || call.starts_with("SeasonInfo"); });
  EXPECT_EQ(
      Join(calls, " "),
      "StageMap.Rebuild TeamEditor.Rebuild PartTraining.Rebuild Lab.Rebuild Transfusion.Rebuild Temple.Rebuild "
      "DojoMode.Refresh Lab.Refresh Transfusion.Refresh Temple.Rebuild Shop.Rebuild DailyLogin.Rebuild "
      "Quests.Rebuild GemQuests.Refresh Inventory.Rebuild MetaForge.Rebuild PrimalForge.Rebuild "
      "SpiritForge.Rebuild ScrollForge.Rebuild Morph.Rebuild MarketSell.Rebuild MarketSell.Refresh MarketBuy.Refresh "
      "ArenaMode.Refresh Armory.Rebuild StageMap.Refresh SeasonRewards.Rebuild Explore.RefreshBadge "
      "News.Rebuild Mailbox.Rebuild");
}

TEST_F(Refresh, ClosedScreensOnlyRecountAndCatchUpOnce) {
  // No closed screen is rebuilt here; header and team come out clean, while items and shop stay
  // dirty for later.
  EXPECT_EQ(CallsOf(LobbyUiScope::All),
            "StageMap.Refresh ArenaMode.Refresh DailyLogin.RefreshBadge Quests.RefreshBadge GemQuests.RefreshBadge "
            "SeasonInfo.Refresh SeasonRewards.RefreshBadge DojoMode.Refresh Explore.RefreshBadge");
  EXPECT_FALSE(Lobby().HasDirtyScope(LobbyUiScope::Header | LobbyUiScope::Team));

  calls.clear();
  Lobby().RefreshIfDirty(LobbyUiScope::Items);
  // The first call made the items clean, so the second does nothing and only one rebuild is
  // recorded.
  Lobby().RefreshIfDirty(LobbyUiScope::Items);
  EXPECT_THAT(calls, testing::ElementsAre("Inventory.Rebuild"));
  // Catching up on one part must not clear the mark of another.
  EXPECT_TRUE(Lobby().HasDirtyScope(LobbyUiScope::Shop));
}

TEST_F(Refresh, AnOpenScreenBringsItsAreaUpToDate) {
  using Scope = LobbyUiScope;
  // The forge case opens PrimalEnchant, which is not itself redrawn, yet brings eight other
  // screens up to date.
  const std::tuple<Screen, Scope, std::string_view> cases[] = {
      {Screen::Armory, Scope::Team, "StageMap.Refresh ArenaMode.Refresh Armory.Rebuild"},
      {Screen::MarketBuy, Scope::Marketplace, "buy(open)"},
      {Screen::MarketSell, Scope::Marketplace, "MarketSell.Rebuild"},
      {Screen::PrimalEnchant, Scope::Forge,
       "MetaForge.Rebuild PrimalForge.Rebuild SpiritForge.Rebuild ScrollForge.Rebuild Lab.Rebuild Morph.Rebuild "
       "Temple.Rebuild Transfusion.Rebuild"}};

  for (const auto& [screen, scope, expected] : cases) {
    // Marked before opening, so that the scope is known to be dirty and its clean state afterwards
    // is the refresh's doing.
    Lobby().MarkDirty(scope);
    Lobby().OpenScreen(screen);
    EXPECT_EQ(CallsOf(scope), expected);
    EXPECT_FALSE(Lobby().HasDirtyScope(scope)) << expected;
    Fake(screen).Hide();
  }
  // Forcing reaches both market screens though they are closed; unforced, the case above with the
  // buying screen open touched that one alone.
  EXPECT_EQ(CallsOf(Scope::Marketplace, true), "MarketSell.Rebuild buy(closed)");
}

// A screen that says what it draws is redrawn by the pass over the open screens, and by nothing else: once, whichever
// area's refresh reaches it, and its area counts as up to date.
TEST_F(Refresh, AnOpenScreenThatDrawsFromItsAreaIsRedrawnOnce) {
  using Scope = LobbyUiScope;
  // What a screen draws may be wider than the area refreshed: the season's rewards also draw from
  // quests, and still get one refresh for the season.
  const std::tuple<Screen, Scope, Scope, std::string_view> cases[] = {
      {Screen::Quests, Scope::Quests, Scope::Quests, "GemQuests.RefreshBadge Quests.Refresh"},
      {Screen::SeasonRewards, Scope::Season, Scope::Season | Scope::Quests, "SeasonInfo.Refresh SeasonRewards.Refresh"},
      {Screen::DailyLogin, Scope::DailyLogin, Scope::DailyLogin, "DailyLogin.Refresh"},
      {Screen::Mailbox, Scope::Mailbox, Scope::Mailbox, "Mailbox.Refresh"},
      {Screen::DojoChallenge, Scope::Dojo, Scope::Dojo, "DojoMode.Refresh DojoChallenge.Refresh"},
      {Screen::DojoManage, Scope::Dojo, Scope::Dojo, "DojoMode.Refresh DojoManage.Refresh"},
      {Screen::Explore, Scope::Explore, Scope::Explore, "Explore.Refresh"},
      {Screen::Inventory, Scope::Items, Scope::Items | Scope::Team, "Inventory.Refresh"},
      {Screen::MarketSell, Scope::Marketplace, Scope::Items | Scope::Marketplace, "MarketSell.Refresh"}};

  for (const auto& [screen, scope, draws, expected] : cases) {
    Fake(screen).draws = draws;
    Lobby().MarkDirty(scope);
    Lobby().OpenScreen(screen);
    // The open screen's own refresh comes last, after the calls of the area's other screens, and
    // takes the place of the badge count that a closed Quests or DailyLogin would get.
    EXPECT_EQ(CallsOf(scope), expected);
    EXPECT_FALSE(Lobby().HasDirtyScope(scope)) << expected;
    Fake(screen).Hide();
    Fake(screen).draws = Scope::None;
  }
}

// After a full account load every part has changed, and an open screen that says what it draws is redrawn where the
// player left it, once, rather than made anew; a closed one, or one that does not say, is made anew.
TEST_F(Refresh, AFullLoadRedrawsTheOpenScreensThatSayWhatTheyDraw) {
  using Scope = LobbyUiScope;
  const std::tuple<Screen, Scope, std::string_view> cases[] = {
      {Screen::MetaForge, Scope::Forge, "MetaForge"},
      {Screen::TeamEditor, Scope::Team | Scope::Items, "TeamEditor"},
      {Screen::Armory, Scope::Team, "Armory"},
      {Screen::MarketSell, Scope::Marketplace, "MarketSell"}};

  for (const auto& [screen, draws, name] : cases) {
    Fake(screen).draws = draws;
    Lobby().OpenScreen(screen);
    // Opening is recorded as well, so the list is emptied to leave only the load.
    calls.clear();
    Lobby().SyncLobbyUI();
    const std::string own = std::string(name) + ".";
    std::vector<std::string> made;
    // Keeps only this screen's calls, so a second redraw would show up as an extra element.
    // MarketSell, for one, is rebuilt and then refreshed in the first build, but here must be
    // refreshed just once.
    std::ranges::copy_if(calls, std::back_inserter(made),
                         [&](const std::string& call) { return call.starts_with(own); });
    EXPECT_THAT(made, testing::ElementsAre(own + "Refresh")) << name;
    Fake(screen).Hide();
    Fake(screen).draws = Scope::None;
  }
  // With all four closed again and declaring nothing, the same load goes back to rebuilding.
  calls.clear();
  Lobby().SyncLobbyUI();
  EXPECT_THAT(calls, testing::Contains("MetaForge.Rebuild"));
  EXPECT_THAT(calls, testing::Not(testing::Contains("TeamEditor.Refresh")));
}

TEST_F(Refresh, AReloadTakesOverTheAccountOrLeaves) {
  // Changed only on the server, so 77 can reach the button only through the reload.
  game.server.Account("veteran").gemAmount = 77;
  Lobby().OpenScreen(Screen::TeamEditor);
  Lobby().RefreshAccountAndSyncLobby();
  game.Settle();
  EXPECT_EQ(game.TextOf("Button_Gem"), "77");
  // The reload also closes the screen that was open and lets go of its blocking request.
  EXPECT_FALSE(Lobby().screens.IsOpen(Screen::TeamEditor) || Lobby().HasPendingBlockingRequests());

  // A reload that cannot reach the server gives up the lobby, even when it was started silently.
  game.server.Disconnect("get-account-full");
  Lobby().RefreshAccountAndSyncLobbySilently();
  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
}

TEST_F(Refresh, OnlyTheHunterBoardSurvivesALostConnection) {
  game.Press("Button_ValorBoard");
  game.Settle();
  // The board is displayed twice: at once with its loading state, and again when the rows are in.
  EXPECT_EQ(Join(valorBoard.calls, " "), "Display Loading Loaded Rows Display");

  game.server.Disconnect("get-hunter-leaderboard");
  Lobby().InitiateGetHunterLeaderboard();
  // The first two entries come before the reply, so a third one tells that the lost connection has
  // been dealt with.
  game.RunUntil([&] { return hunterBoard.calls.size() > 2; });
  // The failed load still ends the loading state and shows an empty board, where a lost valor
  // board sends the player to the main menu.
  EXPECT_EQ(Join(hunterBoard.calls, " "), "Display Loading Loaded Empty Display");
  EXPECT_FALSE(Lobby().IsLeaving());

  game.server.Disconnect("get-valor-leaderboard");
  game.Press("Button_ValorBoard");
  EXPECT_TRUE(Reaches(Scene::MAIN_MENU));
}

}  // namespace
}  // namespace wendle
