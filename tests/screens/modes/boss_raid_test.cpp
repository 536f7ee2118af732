/*
 * These tests play the boss raid screens end to end against an in-process game server, then check
 * the pure raid rules on their own. The screen tests share one fixture: it signs in a veteran,
 * opens the raid window and reads rows by their numbered node names. Server state that a list must
 * show on opening is arranged before Open, while held, dropped or refused replies are set just
 * before the press they concern. Many tests then compare what the screen or the client's wallet
 * says with the server's own account. The rule tests at the end need no game and feed hand-made
 * raids, items and clock values to the functions.
 */
#include <set>

#include "base/json.h"
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/raids.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/modes/boss_raid/boss_raid_rules.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

using namespace BossRaidRules;
using testing::Contains;
using testing::ElementsAre;

class BossRaids : public GameTest {
 protected:
  // Twenty frames make a second here, so an Advance of 61 seconds passes through many small frames
  // instead of one large jump.
  BossRaids() { game.frameSeconds = 0.05f; }

  // Whatever a test has put on the server before this call is there when the window first asks for
  // its raids.
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_BossRaid");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // This is the server's record of the player, not the client's. Comparing it with the session's
  // wallet shows whether both sides agree after a lost or refused reply.
  devserver::Account& Veteran() { return game.server.Account("veteran"); }

  // The request ids under which the client has sent to the endpoint.
  std::set<std::string> RequestIdsOf(std::string_view endpoint) const {
    // A set folds the retries of one request together, so a size of 1 means that every send
    // carried the same id, however many sends there were.
    std::set<std::string> ids;
    for (const devserver::Request& request : game.server.Requests(endpoint)) {
      const Json sent = Json::Parse(request.body);
      const Json* data = sent.Find("data");
      // A request without an id is not passed over: it adds an empty entry, which would raise the
      // size beside a real id.
      ids.insert(data && data->Find("requestId") ? data->Find("requestId")->AsText() : "");
    }
    return ids;
  }
  // The texts of one label in each shown row: Texts("BossRaidNode_", "Text_BossName").
  std::vector<std::string> Texts(std::string_view row, std::string_view label) const {
    std::vector<std::string> texts;
    // Rows are numbered from 0 without gaps, so the first number that is not shown ends the list.
    // A list without rows gives an empty vector.
    for (int i = 0; game.IsShown(std::string(row) + std::to_string(i)); ++i)
      texts.push_back(game.TextOf(std::string(row) + std::to_string(i) + "/" + std::string(label)));
    return texts;
  }
  int Claimable() const {
    int count = 0;
    // Walks the same row numbers as Texts, and adds 1 for a row whose claim button is shown and 0
    // for the others.
    for (int i = 0; game.IsShown("BossRaidNode_" + std::to_string(i)); ++i)
      count += game.IsShown("BossRaidNode_" + std::to_string(i) + "/Button_Claim");
    return count;
  }
  // The row is found by the boss name it shows, so this works for bosses whose shown name equals
  // their key. Without a match the result is the number of rows, one past the last row shown.
  int RowOf(const std::string& bossKey) const {
    const std::vector<std::string> names = Texts("BossRaidNode_", "Text_BossName");
    return static_cast<int>(std::ranges::find(names, bossKey) - names.begin());
  }
  std::string Shown(std::string_view path) const { return game.TextOf(path); }
  bool Usable(std::string_view path) { return game.CanPress(path); }

  // The veteran's own raid, with its boss beaten and its rewards ready.
  devserver::Raid& BeatenRaid() {
    devserver::Realm& realm = game.server.Realm();
    const auto boss = realm.world.Boss("Bramblehorn");
    devserver::Raid& raid = devserver::Summon(realm, Veteran(), *boss);
    // One blow of the raid's full health beats the boss and makes the veteran a contributor as
    // well as the owner.
    devserver::DealDamage(realm, raid, Veteran(), raid.maxHp);
    // Moving the claim time to just before the server's present skips the wait in which rewards
    // are counted. It must follow the blow, since the raid is beaten by then and its claim time
    // stands.
    raid.claimTimestamp = realm.Now() - 1;
    return raid;
  }
};

TEST_F(BossRaids, TheListsSwitchBetweenTabsAndTheirTimersCountDown) {
  Open();
  EXPECT_TRUE(game.IsShown("TabMyRaids_Focus"));
  game.Screenshot("boss-raid-my-raids");

  PressAndSettle("Button_TabActive");
  const std::vector<std::string> timers = Texts("BossRaidNode_", "Timer/Text");
  ASSERT_EQ(timers.size(), 3u);
  EXPECT_THAT(Texts("BossRaidNode_", "Text_Owner"), testing::Each(testing::Not(testing::IsEmpty())));
  game.Screenshot("boss-raid-active");
  game.Screenshot("boss-raid-active-small", {1280, 720});
  // The timers are written down to minutes, so a little over one minute is enough to change them.
  // The lists are compared whole, and one changed timer makes them differ.
  game.Advance(61);
  EXPECT_NE(Texts("BossRaidNode_", "Timer/Text"), timers);

  PressAndSettle("Button_TabCompleted");
  EXPECT_THAT(Texts("BossRaidNode_", "Timer/Text"), testing::Each(testing::Eq("Completed")));
  PressAndSettle("BossRaidPanel/Button_Close");
  EXPECT_FALSE(game.IsShown("BossRaidPanel"));
}

TEST_F(BossRaids, AnAttackStartsOnceAndReturnsToTheRaidWithItsDamage) {
  Open();
  PressAndSettle("Button_TabActive");
  // The health and the players are what stands against what the raid holds, as the list and the detail write them.
  const testing::Matcher<std::string> countOf =
      testing::MatchesRegex("[0-9]{1,3}(,[0-9]{3})* / [0-9]{1,3}(,[0-9]{3})*");
  EXPECT_THAT(Texts("BossRaidNode_", "Text_Hp"), testing::Each(countOf));
  EXPECT_THAT(Texts("BossRaidNode_", "Participants/Text"), testing::Each(countOf));
  PressAndSettle("BossRaidNode_0");
  const std::string boss = Shown("BossRaidDetailPopup/Text_Title");
  EXPECT_THAT(Shown("BossRaidDetailPopup/Text_Hp"), countOf);
  EXPECT_THAT(Shown("BossRaidDetailPopup/WeeklyAttempts/Text"), countOf);
  // Every player that the raid counts is in its ranking.
  EXPECT_THAT(Shown("BossRaidDetailPopup/Participants/Text"),
              testing::StartsWith(std::to_string(Texts("RaidRankNode_", "Text_Name").size()) + " / "));
  game.Screenshot("boss-raid-detail");
  game.Screenshot("boss-raid-detail-small", {1280, 720});

  // With replies held, the second press falls while the first is still unanswered. Only after that
  // is the reply let go, and the call count below shows that the second press sent nothing.
  game.server.HoldReplies();
  game.Press("Button_Battle");
  game.Step();
  game.TryPress("Button_Battle");
  game.server.Release();
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
  EXPECT_EQ(game.server.Calls("initiate-boss-raid-attack"), 1);

  BattleDriver driver(game);
  driver.AwaitTurn();
  // The damage is what the boss has lost since the battle began: leaving it 4321 below its
  // starting health must come back as "4,321" in the ranking.
  driver.GetBattle().battleState.player2.currentHealth = driver.GetBattle().battleState.bossRaidStartingHealth - 4321;
  game.Step();
  // The battle is decided against the player, yet the damage dealt still counts for the raid.
  driver.Decide(false);
  game.RunUntilShown("Button_Lobby");
  game.Settle();
  EXPECT_THAT(Shown("RaidResultPopup/Text_Hp"), testing::MatchesRegex("RAID HP  [0-9,]+ / [0-9,]+"));
  game.Press("Button_Lobby");
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  ASSERT_TRUE(game.RunUntilShown("BossRaidDetailPopup/RaidRankNode_0"));
  game.Settle();
  // The title was read before the battle, so this proves that the player returns to the raid that
  // was attacked and not merely to some raid.
  EXPECT_EQ(Shown("BossRaidDetailPopup/Text_Title"), boss);
  EXPECT_THAT(Texts("RaidRankNode_", "Text_Name"), Contains("Veteran"));
  EXPECT_THAT(Texts("RaidRankNode_", "Text_Damage"), Contains("4,321"));
  // The raid was opened from the Active tab, but the window behind the detail comes back on My
  // Raids, now that the veteran has taken part.
  EXPECT_TRUE(game.IsShown("TabMyRaids_Focus"));
}

// The attack's every reply was lost after the server started it: pressed again, it is given that battle, and the week
// loses one attempt.
TEST_F(BossRaids, AnAttackWhoseEveryReplyWasLostIsPlayedByTheNextPress) {
  Open();
  PressAndSettle("Button_TabActive");
  PressAndSettle("BossRaidNode_0");
  // Copied before the attack, because the server raises its count even though its reply is lost.
  const int attempts = Veteran().AccountStat->weeklyBossRaidAttempts;
  game.server.DropReply("initiate-boss-raid-attack");
  PressAndSettle("Button_Battle");
  // Gives the client's own retries time to run out while replies are still dropped. Healing
  // earlier would let a retry succeed, and the second press would prove nothing.
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  ASSERT_EQ(Engine::SceneName(), Scene::LOBBY);

  game.Press("Button_Battle");
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
  EXPECT_EQ(RequestIdsOf("initiate-boss-raid-attack").size(), 1) << "the press after the lost replies attacked again";
  // Two presses cost one attempt: the second is answered with the battle that the first one
  // started.
  EXPECT_EQ(Veteran().AccountStat->weeklyBossRaidAttempts, attempts + 1);
}

TEST_F(BossRaids, AClaimWhoseEveryReplyWasLostIsPaidToTheNextPress) {
  // The raid has to be beaten before the window opens, so that the Completed tab has it to list.
  BeatenRaid();
  Open();
  PressAndSettle("Button_TabCompleted");
  const int shards = Veteran().shardAmount;
  game.server.DropReply("claim-boss-raid-reward");
  PressAndSettle("BossRaidNode_0/Button_Claim");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  // The client gave up on the claim and says so. The error is closed first, as the next press goes
  // to the list behind it.
  PressAndSettle("ErrorPanel/Button_Ok");
  // The server paid although the client saw a failure, so the amount is read here, between the two
  // presses. The second press must leave it as it is.
  const int paid = Veteran().shardAmount;
  ASSERT_GT(paid, shards) << "the server was to pay the first claim";

  PressAndSettle("BossRaidNode_0/Button_Claim");
  EXPECT_EQ(RequestIdsOf("claim-boss-raid-reward").size(), 1) << "the press after the lost replies claimed again";
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_EQ(Veteran().shardAmount, paid);
  // The repeated claim brings no new shards on the server, but it does bring the client's wallet
  // up to what was paid.
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, paid);
}

TEST_F(BossRaids, ASummonedRaidIsBeatenAndItsOwnerClaimsFromTheDetailOnceItIsCounted) {
  Open();
  PressAndSettle("Button_Summon");
  PressAndSettle("BossRaidSummonPopup/Button_Summon");
  game.Settle();
  ASSERT_TRUE(game.IsShown("BossRaidDetailPopup"));
  game.Press("Button_Battle");
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));

  BattleDriver driver(game);
  driver.AwaitTurn();
  // A boss at zero health means that the whole of its starting health was dealt, which clears the
  // raid.
  driver.GetBattle().battleState.player2.currentHealth = 0;
  game.Step();
  driver.Decide(false);
  game.RunUntilShown("Button_Lobby");
  game.Settle();
  EXPECT_THAT(Shown("RaidResultPopup/Text_Hp"), testing::MatchesRegex("RAID HP  [0-9,]+ / [0-9,]+"));
  game.Press("Button_Lobby");
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  ASSERT_TRUE(game.RunUntilShown("BossRaidDetailPopup/RaidRankNode_0"));
  game.Settle();
  EXPECT_EQ(Shown("Button_Ended"), "CLEARED");
  // The countdown rounds up to whole minutes, so anything from 1 to 60 seconds left reads as 1M.
  EXPECT_EQ(Shown("Button_OwnerClaim"), "CLAIM IN 1M");
  EXPECT_FALSE(Usable("Button_OwnerClaim"));

  // The rewards are counted for a minute; the detail asks again by itself once they are.
  const int detailsBefore = game.server.Calls("refresh-boss-raid-detail");
  // One second more than the minute, so that the claim time has surely passed before the checks.
  game.Advance(61);
  game.Settle();
  // Exactly one more call: the detail asks once when the claim time comes, and does not keep
  // asking while it waits.
  EXPECT_EQ(game.server.Calls("refresh-boss-raid-detail"), detailsBefore + 1);
  ASSERT_TRUE(Usable("Button_OwnerClaim"));
  game.AtEverySize("boss-raid-detail-claim", [&](PixelSize) {
    for (const auto& [line, claim] :
         {std::pair("OwnerRewards", "Button_OwnerClaim"), std::pair("ContributorRewards", "Button_ContributorClaim"),
          std::pair("MvpRewards", "Button_MvpClaim")}) {
      // The nodes are looked up anew inside the callback, so the check holds for the layout of the
      // size being tried.
      const Node& rewards = *game.Find("BossRaidDetailPopup").FindDescendant(line);
      const Node* button = rewards.FindDescendant(claim, Search::ActiveOnly);
      // A reward line whose claim button is not active has nothing that could overlap its slots,
      // so it is passed over.
      if (!button) continue;
      for (const Node* slot : rewards.FindDescendant("Rewards")->ActiveChildren()) game.ExpectApart(*slot, *button);
    }
  });
  PressAndSettle("Button_OwnerClaim");
  game.Settle();
  EXPECT_EQ(game.server.Calls("claim-boss-raid-reward"), 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Shown("Button_OwnerClaim"), "CLAIMED");
  EXPECT_FALSE(Usable("Button_OwnerClaim"));
}

TEST_F(BossRaids, TheDetailOfARaidLeftBeforeItsReplyIsNotShown) {
  Open();
  PressAndSettle("Button_TabActive");
  const std::vector<std::string> bosses = Texts("BossRaidNode_", "Text_BossName");
  // Both detail replies are held and then released together. The reply for row 0 thus arrives when
  // its popup has been closed and row 1 has been opened.
  game.server.HoldReplies();
  PressAndSettle("BossRaidNode_0");
  PressAndSettle("BossRaidDetailPopup/Button_Close");
  PressAndSettle("BossRaidNode_1");
  game.server.Release();
  game.Settle();
  game.Settle();
  EXPECT_EQ(Shown("BossRaidDetailPopup/Text_Title"), bosses.at(1));
  // Both raids were asked for, so the title above is right because the first reply was set aside,
  // not because it was never requested.
  EXPECT_EQ(game.server.Calls("refresh-boss-raid-detail"), 2);
}

TEST_F(BossRaids, ASummonPaysWithAStoneAndShardsAndMayBeTriedAgain) {
  Open();
  PressAndSettle("Button_Summon");
  game.Screenshot("boss-raid-summon");
  game.Screenshot("boss-raid-summon-small", {1280, 720});
  // The popup's close button stands clear of the close button of the raid window that it dims, and of the header.
  game.AtEverySize("boss-raid-summon", [&](PixelSize) {
    game.ExpectCloseClear("BossRaidSummonPopup/Button_Close", "BossRaidPanel/Button_Close");
    const Rect popup = game.Find("BossRaidSummonPopup/Popup").WorldRect();
    // The y axis points up, so a popup whose lower edge has a smaller y than the canvas would
    // stick out at the bottom.
    EXPECT_GE(popup.min.y, Engine::Canvas().WorldRect().min.y) << "the popup reaches below the window";
  });
  // The cost check below takes the first boss of the catalogue as the one that the popup summons
  // when nothing else is chosen.
  const Ref<const BossRaidBaseObj> boss = ZiboDatabaseHelper::GetBossRaidBaseList().front();
  const int shardsBefore = ZiboSessionHelper::GetAccountWallet()->shardAmount;

  // The refusal meets the first press; the second press of the same button goes through, which
  // shows that a refused summon leaves the popup ready to try again.
  game.server.Refuse("open-boss-raid", "The altar is cold.", "1", 1);
  PressAndSettle("BossRaidSummonPopup/Button_Summon");
  EXPECT_EQ(Shown("Text_Validation"), "The altar is cold.");
  EXPECT_TRUE(Usable("BossRaidSummonPopup/Button_Summon"));
  game.Screenshot("boss-raid-summon-refused");

  PressAndSettle("BossRaidSummonPopup/Button_Summon");
  game.Settle();
  EXPECT_FALSE(game.IsShown("BossRaidSummonPopup"));
  EXPECT_TRUE(game.IsShown("BossRaidDetailPopup"));
  // Both tries together cost one summon. The next line holds the same wallet against the server,
  // so a wrong guess by the client would show.
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shardsBefore - boss->shardCost);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, Veteran().shardAmount);

  PressAndSettle("BossRaidDetailPopup/Button_Close");
  PressAndSettle("Button_Summon");
  // While the summoned raid is still open, the popup can be opened but explains why its button is
  // off.
  EXPECT_EQ(Shown("Text_Validation"), "A summoned raid must expire or be completed first.");
  EXPECT_FALSE(Usable("BossRaidSummonPopup/Button_Summon"));
  game.Screenshot("boss-raid-summon-held");
}

// Every try of the summons went unanswered after the server made it: the next press asks again under the same request
// id, and so books the stone and the shards that the server took, and opens the raid it summoned.
TEST_F(BossRaids, ASummonWhoseEveryReplyWasLostIsTakenUpByTheNextPress) {
  Open();
  PressAndSettle("Button_Summon");
  const Ref<const BossRaidBaseObj> boss = ZiboDatabaseHelper::GetBossRaidBaseList().front();
  const int shardsBefore = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  game.server.DropReply("open-boss-raid");
  PressAndSettle("BossRaidSummonPopup/Button_Summon");
  // The tries must run out before the server heals, so that the popup is waiting for a new press
  // and not still retrying.
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  ASSERT_TRUE(Usable("BossRaidSummonPopup/Button_Summon"));

  PressAndSettle("BossRaidSummonPopup/Button_Summon");
  game.Settle();
  EXPECT_EQ(RequestIdsOf("open-boss-raid").size(), 1) << "the press after the lost replies asked for another raid";
  EXPECT_TRUE(game.IsShown("BossRaidDetailPopup"));
  EXPECT_FALSE(game.IsShown("BossRaidSummonPopup"));
  // The server took the price once, although it received the summon from two presses.
  EXPECT_EQ(Veteran().shardAmount, shardsBefore - boss->shardCost);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, Veteran().shardAmount);
}

TEST_F(BossRaids, ABeatenRaidIsClaimedOnceFromTheCompletedList) {
  BeatenRaid();
  Open();
  PressAndSettle("Button_TabCompleted");
  ASSERT_TRUE(game.IsShown("BossRaidNode_0/Button_Claim"));
  // The veteran may have other raids to claim, so the check at the end compares with this count
  // and does not expect zero.
  const int claimable = Claimable();
  game.Screenshot("boss-raid-completed");
  game.server.HoldReplies();
  PressAndSettle("BossRaidNode_0/Button_Claim");
  game.Screenshot("boss-raid-completed-busy");
  // The first claim is still unanswered here. One call in all shows that this press did not send a
  // second claim.
  game.TryPress("BossRaidNode_0/Button_Claim");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("claim-boss-raid-reward"), 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  game.Settle();
  EXPECT_EQ(Claimable(), claimable - 1);
}

TEST_F(BossRaids, ADetailTellsAContributorHowFarFromARewardItIs) {
  devserver::Realm& realm = game.server.Realm();
  // The raids are tended before the search, because the search counts on finding at least one that
  // is open.
  devserver::TendRaids(realm);
  devserver::Raid& raid = **std::ranges::find_if(realm.state.raids, [](const auto& open) { return open->IsOpen(); });
  const int minDamage = realm.world.Boss(raid.bossKey)->minDamage;
  devserver::JoinRaid(realm, raid, Veteran());
  // Stopping 100 short of the boss's minimum gives the number in the expected message, whatever
  // the minimum is.
  devserver::DealDamage(realm, raid, Veteran(), minDamage - 100);
  Open();
  PressAndSettle("Button_TabActive");
  PressAndSettle("BossRaidNode_" + std::to_string(RowOf(raid.bossKey)));
  EXPECT_EQ(Shown("BossRaidDetailPopup/Text_Title"), raid.bossKey);
  EXPECT_EQ(Shown("Text_ActionMessage"), "100 more damage required for ranking and rewards.");
  EXPECT_FALSE(game.IsShown("ContributorRewards/Eligible"));
}

TEST(BossRaidRules, Timers) {
  struct Case {
    std::int64_t expiresAt, serverTime;
    std::string_view shown;
  };
  // Small values are read as seconds and very large ones as milliseconds. From 1 to 3600 are 3599
  // seconds, cut down to "0H 59M"; from 1 to 86401 is exactly a day. The large case adds 5 hours
  // and 7 minutes in milliseconds, and its minutes are padded to "07". An expiry of 0 shows
  // nothing, while a past one reads "Expired".
  for (const Case& c : {Case{0, 1, ""}, Case{3600, 1, "0H 59M"}, Case{86401, 1, "1D 0H"},
                        Case{200000000000 + 5 * 3600000 + 7 * 60000, 200000000000, "5H 07M"}, Case{5, 10, "Expired"}}) {
    auto raid = MakeRef<BossRaidObj>();
    raid->expiresAt = c.expiresAt;
    EXPECT_EQ(FormatRaidTimer(raid, c.serverTime), c.shown) << c.expiresAt;
  }
  // 90000 seconds are left, a day of 86400 and an hour of 3600. The next line has two days and so
  // needs the plural.
  EXPECT_EQ(FormatWeeklyResetTimer(90001, 1), "1 day 1h 0m");
  EXPECT_EQ(FormatWeeklyResetTimer(2 * 86400 + 4 * 3600 + 5 * 60 + 1, 1), "2 days 4h 5m");
  // The claim countdown rounds up where the raid timer rounds down: 61 seconds left read as 2M and
  // 1 second as 1M. With nothing left it says "FINALIZING".
  EXPECT_EQ(FormatClaimCountdown(62, 1), "CLAIM IN 2M");
  EXPECT_EQ(FormatClaimCountdown(2, 1), "CLAIM IN 1M");
  EXPECT_EQ(FormatClaimCountdown(1, 1), "FINALIZING");
  // The argument is in hours: 60 are two days of 24 and 12 more. A negative duration counts as
  // zero.
  EXPECT_EQ(FormatDuration(60), "2 Days 12 Hr");
  EXPECT_EQ(FormatDuration(-3), "0 Hr");
  // 100000000000 is still taken as seconds, and one more is taken as milliseconds. In both, the
  // elapsed 10.9 is cut to 10 whole seconds first, which adds 10 to the one and 10000 to the
  // other.
  EXPECT_EQ(AdvanceServerTime(100000000000, 10.9), 100000000010);
  EXPECT_EQ(AdvanceServerTime(100000000001, 10.9), 100000010001);

  struct Claim {
    std::int64_t claimTimestamp, serverTime;
    bool reached;
  };
  // The claim time counts as reached at the very moment it names. The third case mixes units:
  // 200000000 seconds are 200000000000 milliseconds, 100 before the server's time. A claim time of
  // 0 stands for none and is not reached however late it is.
  for (const Claim& c : {Claim{200000000500, 200000000100, false}, Claim{200000000500, 200000000500, true},
                         Claim{200000000, 200000000100, true}, Claim{100, 99, false}, Claim{100, 100, true},
                         Claim{0, 200000000100, false}}) {
    auto raid = MakeRef<BossRaidObj>();
    raid->claimTimestamp = c.claimTimestamp;
    EXPECT_EQ(HasReachedClaimTimestamp(raid, c.serverTime), c.reached) << c.claimTimestamp << " at " << c.serverTime;
  }
}

TEST(BossRaidRules, CompletedRaidsPutTheClaimableFirstAndThenTheLatest) {
  const auto view = [](std::string id, std::int64_t expiresAt, bool claimable) {
    auto raid = MakeRef<BossRaidObj>();
    raid->id = std::move(id);
    raid->expiresAt = expiresAt;
    raid->status = "CLEARED";
    return MakeRef<BossRaidViewObj>(
        BossRaidViewObj{.bossRaid = raid, .myParticipant = MakeRef<BossRaidParticipantObj>(), .claimable = claimable});
  };
  auto mine = MakeRef<BossRaidData>();
  // "d" expires first of all, yet leads because it can be claimed. "c" follows with the latest
  // expiry, and "a" and "b" tie at 5 and fall back to the order of their ids. The null entry is
  // dropped.
  mine->myRaids = {{view("b", 5, false), view("a", 5, false), view("c", 9, false), view("d", 1, true), nullptr}};
  std::vector<std::string> ids;
  for (const auto& shown : GetViewsForTab(BossRaidTab::Completed, nullptr, mine, 10))
    ids.push_back(shown->bossRaid->id);
  EXPECT_THAT(ids, ElementsAre("d", "c", "a", "b"));
  // Cleared raids belong to the Completed tab, so My Raids has none of them to list.
  EXPECT_TRUE(GetViewsForTab(BossRaidTab::MyRaids, nullptr, mine, 10).empty());
}

TEST(BossRaidRules, MessagesAndNames) {
  BossRaidResponseBase reply;
  reply.errorCode = "RAID_NOT_FOUND";
  // Without a message the error code is shown, with its underscores turned into spaces. Without a
  // reply the caller's own text is used.
  EXPECT_EQ(GetResponseMessage(&reply, "Unable"), "RAID NOT FOUND");
  EXPECT_EQ(GetResponseMessage(nullptr, "Unable"), "Unable");
  BossRaidParticipantObj participant;
  participant.accountWalletId = "0x1234567890abcdef";
  // A long wallet id keeps its first six and last four characters; one too short to gain from that
  // is shown whole.
  EXPECT_EQ(GetParticipantName(participant), "0x1234...cdef");
  participant.accountWalletId = "short";
  EXPECT_EQ(GetParticipantName(participant), "short");
  // Capacity is capped at 100, and a value within the cap passes unchanged.
  EXPECT_EQ(NormalizeCapacity(250), 100);
  EXPECT_EQ(NormalizeCapacity(40), 40);
}

TEST(BossRaidRules, TheSummonStoneIsTheKindTheBossNamesByIdOrByFeature) {
  const auto kind = [](std::string id, std::string type, std::string entry, std::string value) {
    auto item = MakeRef<ItemBaseObj>();
    item->id = std::move(id);
    item->type = std::move(type);
    item->metadatas = MakeRef<ItemBaseMetadataObjList>();
    item->metadatas->items.emplace();
    // A Grade entry always comes first, so a feature must be found by its name and not by its
    // place. The value is copied into both entries, so it must not be moved in this loop.
    for (std::string name : {std::string("Grade"), std::move(entry)}) {
      item->metadatas->items->push_back(
          MakeRef<ItemBaseMetadataObj>(ItemBaseMetadataObj{.name = name, .value = value}));
    }
    return Ref<const ItemBaseObj>(item);
  };
  // The stray spaces and lower case here, and the lower-case type of the next item, must not keep
  // a stone from matching.
  const auto bramble = kind("bramble", "SummonStone", "feature", " bramblehorn ");
  const auto tide = kind("tide", "summonstone", "Feature", "Tidecaller");
  // It names the boss but has the wrong type, so it must not be picked by feature or by id.
  const auto lookalike = kind("lookalike", "Gem", "Feature", "Bramblehorn");
  const auto unnamed = kind("unnamed", "SummonStone", "Grade", "");
  struct Case {
    const char* what;
    std::vector<Ref<const ItemBaseObj>> items;
    std::string stoneId;
    std::string found;
  };
  // A given id outranks the feature, and if no stone of the type has it, the search ends empty
  // even with a fitting feature at hand. Without an id, one stone naming the boss wins, and a lone
  // stone of the type is taken though it names nobody. When several are left and none stands out,
  // as with the twins, nothing is chosen.
  const Case cases[] = {
      {"a feature named in lower case", {lookalike, tide, bramble}, "", "bramble"},
      {"the named id, over the feature", {bramble, tide}, "tide", "tide"},
      {"an id that no kind of the type has", {bramble, lookalike}, "lookalike", ""},
      {"two kinds, neither naming the boss", {tide, unnamed}, "", ""},
      {"the only kind of the type", {unnamed, lookalike}, "", "unnamed"},
      {"two kinds naming the boss", {bramble, kind("twin", "SummonStone", "FEATURE", "Bramble Horn")}, "", ""},
  };
  for (const Case& c : cases) {
    // The key and the name differ by a space, and a feature may give either one: the twin in the
    // last case names the boss by its name, the other by its key.
    BossRaidBaseObj boss{.bossKey = "Bramblehorn", .name = "Bramble Horn", .summonStoneItemBaseType = "SummonStone"};
    boss.summonStoneItemBaseId = c.stoneId;
    const Ref<const ItemBaseObj> stone = FindSummonStone(c.items, boss);
    // No stone found is written as an empty id, so the cases can state it in the same field as a
    // find.
    EXPECT_EQ(stone ? stone->id : "", c.found) << c.what;
  }
}

}  // namespace
}  // namespace wendle
