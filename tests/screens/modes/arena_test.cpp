/*
 * Plays the arena's menu and armory against a test server, checking that a battle, a change of
 * defence team and a rename each reach the server the right number of times and that the client's
 * cache ends up matching. Tests alter the veteran's account before Open, so that sign-in loads the
 * change. Holding replies keeps a request pending while a second attempt is made. One test needs
 * no game: it walks the retry counter's steps and caps.
 */
#include "api/api_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/arena/arena_armory_controller.h"
#include "screens/modes/arena/arena_auto_retry.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Arena : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Arena");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  devserver::Account& Veteran() { return game.server.Account("veteran"); }
  // Dereferences whatever the engine finds, so the tests call it once the armory has been opened.
  ArenaArmoryController& Armory() const { return *Engine::Find<ArenaArmoryController>(); }
};

TEST_F(Arena, TheRankedBattleSpendsARetryAndStartsOnce) {
  Veteran().AccountStat->autoBattlePremiumEnabled = 1;
  Open();
  PressAndSettle("Button_Auto");
  ASSERT_EQ(game.TextOf("Button_Auto"), std::to_string(ZiboSessionHelper::GetAutoRetry()));
  // Kept as the baseline for the count after the battle starts; it must be above zero for one to
  // be spent.
  const int retries = ZiboSessionHelper::GetAutoRetry();
  ASSERT_GT(retries, 0);
  // The retry stepper's plate ends as far beyond its controls on the right as before its caption on the left.
  game.AtEverySize("arena-mode-select", [&](PixelSize) {
    const Rect plate = game.Find("AutoRetry").WorldRect();
    const float before = game.Find("AutoRetry/Caption").WorldRect().min.x - plate.min.x;
    const float after = plate.max.x - game.Find("AutoRetry/Button_Add").WorldRect().max.x;
    EXPECT_NEAR(after, before, 1);
  });

  game.server.HoldReplies();
  PressAndSettle("Button_RankedBattle");
  game.Screenshot("arena-mode-select-busy");
  // The result is ignored on purpose: whether the press is blocked or has no effect, the single
  // call counted below is what matters.
  game.TryPress("Button_RankedBattle");
  // The retry is spent while the reply is still held, and the second press must not spend another.
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), retries - 1);
  game.server.Release();
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
  EXPECT_EQ(game.server.Calls("initiate-arena"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetBattleType(), BattleType::Arena);
}

TEST_F(Arena, TheHintNamesTheBadgeAsTheCatalogueDoes) {
  Open();
  // Taken from the server's catalogue, so renaming the item there does not break the test.
  const std::string name = game.server.Realm().world.ItemOfType("AuthBadge")->name;
  EXPECT_EQ(game.TextOf("ArenaModeSelectPopup/Text_Hint"),
            "Each ranked battle takes one " + name + ", and pits your team against another player's defence.");
}

TEST_F(Arena, WithoutBadgesTheRankedBattleIsOffAndThereAreNoRetries) {
  Veteran().AccountStat->autoBattlePremiumEnabled = 1;
  const std::string badge = game.server.Realm().world.ItemOfType("AuthBadge")->id;
  // Empties every stack of the badge, since one left over would keep the battle open.
  for (const auto& item : Veteran().accountItems) {
    if (item->GetItemBaseId() == badge) item->quantity = 0;
  }
  Open();
  EXPECT_FALSE(game.CanPress("Button_RankedBattle"));
  EXPECT_FALSE(game.IsShown("AutoRetry"));
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 0);
}

TEST_F(Arena, TheArmorySetsTheDefenceTeamThatWasPicked) {
  Open();
  PressAndSettle("Button_Armory");
  EXPECT_TRUE(game.IsShown("ArenaArmoryPanel"));
  game.Screenshot("arena-armory");
  game.Screenshot("arena-armory-small", {1280, 720});

  const std::vector<Ref<TeamSetupObj>> teams = TeamsInListOrder();
  ASSERT_GE(teams.size(), 2u);
  const std::string defence = ZiboSessionHelper::GetArenaDefTeam()->id;
  // Picks a valid team that is not already the defence team, so that a successful change can be
  // told from no change.
  const auto other =
      *std::ranges::find_if(teams, [&](const auto& team) { return team->id != defence && team->isValid; });
  game.server.HoldReplies();
  ZiboSessionHelper::SetSelectedTeam(other);
  Armory().HandleChangeTeamSelected();
  // The second pick must differ from the first: if the first team in the list is the one in
  // flight, the last is used. It arrives while the first request is pending, so it must neither be
  // sent nor replace the team shown.
  ZiboSessionHelper::SetSelectedTeam(teams.front()->id == other->id ? teams.back() : teams.front());
  Armory().HandleChangeTeamSelected();
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("set-arena-def-team"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->ArenaProfile->arenaProfileDefTeamId, other->id);
  EXPECT_EQ(game.TextOf("Text_TeamName"), other->teamName.value_or(""));
}

TEST_F(Arena, ARenameReachesTheCacheOnlyWithTheServersYes) {
  Open();
  PressAndSettle("Button_Armory");
  const Ref<TeamSetupObj> first = TeamsInListOrder().front();
  // A copy of the name, so a later change to the team object cannot alter what the cache is
  // compared with.
  const std::optional<std::string> before = first->teamName;
  game.server.Refuse("set-team-name", "Names are closed.", "1", 1);
  Armory().HandleSetTeamName(0, "Acorns");
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Names are closed."));
  EXPECT_EQ(ZiboSessionHelper::GetTeamById(first->id)->teamName, before);

  // The refusal was used up by the first attempt, so the same rename now goes through. Slot 0 is
  // the first team in list order, the one read above.
  Armory().HandleSetTeamName(0, "Acorns");
  game.Settle();
  EXPECT_EQ(ZiboSessionHelper::GetTeamById(first->id)->teamName, "Acorns");
}

TEST(ArenaAutoRetry, StepsAndCaps) {
  using namespace ArenaAutoRetry;
  std::vector<int> up{14};
  while (up.back() < 60) up.push_back(Add(up.back(), 100));
  // From 14 the count goes to 15, then by fives to 50, then by ten to 60.
  EXPECT_EQ(up, (std::vector<int>{14, 15, 20, 25, 30, 35, 40, 45, 50, 60}));
  std::vector<int> down{60};
  while (down.back() > 0) down.push_back(Minus(down.back()));
  // Going down mirrors those steps as far as 15, then goes one at a time, and from 2 drops
  // straight to 0 without stopping at 1.
  EXPECT_EQ(down,
            (std::vector<int>{60, 50, 45, 40, 35, 30, 25, 20, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}));
  // Toggling from zero jumps to the cap, and from any other count, such as 7, back to zero.
  EXPECT_EQ(Toggle(0, Cap(10, 0, 4)), 4);
  EXPECT_EQ(Toggle(7, 10), 0);
  // The cap here is 10 less 2, so a count of 9 that is already above it comes down to 8 instead of
  // rising.
  EXPECT_EQ(Add(9, Cap(10, 2, 20)), 8);
  EXPECT_EQ(Stored(-3, 10), 0);
}

}  // namespace
}  // namespace wendle

namespace wendle {
namespace {

TEST_F(Arena, TheDefenceTeamIsChosenFromTheTeamList) {
  Open();
  PressAndSettle("Button_Armory");
  PressAndSettle("Button_ChangeTeam");
  ASSERT_TRUE(game.IsShown("TeamSelectPopup"));
  game.Screenshot("arena-armory-team-list");
  // Read before the choice, because the handler replaces the cached defence team once the server
  // agrees.
  const std::string before = ZiboSessionHelper::GetArenaDefTeam()->id;
  PressAndSettle("TeamSelectPopup/Button_Select");
  game.Settle();
  EXPECT_EQ(game.server.Calls("set-arena-def-team"), 1);
  EXPECT_NE(ZiboSessionHelper::GetArenaDefTeam()->id, before);
  // The server's profile must name the same team as the cache, which shows that the choice was
  // stored and not just displayed.
  EXPECT_EQ(Veteran().ArenaProfile->arenaProfileDefTeamId, ZiboSessionHelper::GetArenaDefTeam()->id);
}

}  // namespace
}  // namespace wendle
