/*
 * Plays stages, arena matches, dojo challenges and boss raids against the development server and
 * checks their costs, rewards and refusals. Most tests sign a player in, start a battle with Post,
 * hand the start reply to Report with an outcome, and then compare the reply with the account that
 * the server holds. Accounts are held by reference, so a value that a later line compares with
 * must be copied before the request. Time passes only through TestClock, which is how locks, daily
 * and weekly limits and the end of a raid are reached. Two tests also call the arena and raid
 * rules directly, for states that are easier to build without requests.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/crypto.h"
#include "base/json.h"
#include "base/json_limits.h"
#include "data/records/raid/boss_raid_base.h"
#include "data/records/team/team_setup.h"
#include "devserver/rules/arena.h"
#include "devserver/rules/raids.h"
#include "server_fixture.h"

namespace wendle {
namespace {

// Wraps the requests that start a battle. The tests pass short positions, and the helpers turn
// them into the ids that the endpoints expect.
class Battles : public ServerFixture {
 protected:
  Json StartStage(int stageNo, int multiplier = 1) {
    // Stage numbers start at 1 and the list at 0, so stage 3 is entry 2. Stage 0 makes at() throw.
    return Post("initiate-battle",
                {{"stageId", server.Realm().world.stages.at(stageNo - 1)->id}, {"multiplier", multiplier}});
  }
  Json Challenge(int gym, const std::string& ziboId) {
    // Unlike a stage number, the gym is a position that starts at 0.
    return Post("challenge-dojo", {{"gymId", server.Realm().state.gyms.at(gym)->id}, {"ziboIds", ziboId}});
  }
  // A result's bar adds each creature's gain to what it held before, and so ends where the creature now stands.
  static void ExpectZxpAddsUp(const devserver::Account& account, const Json& zxpInfo) {
    // An empty list would pass the loop without a single check. A fatal assertion leaves only this
    // helper, so the calling test goes on after it.
    ASSERT_FALSE(zxpInfo.Items().empty());
    for (const Json& info : zxpInfo.Items()) {
      const Ref<Zibo> zibo = account.FindZibo(info["ziboId"].AsText());
      ASSERT_TRUE(zibo) << info["ziboId"].AsText();
      EXPECT_GT(info["gainedZxp"].AsInt(), 0);
      // The bar's start is not the creature's present value: a creature that now stands at 120
      // after a gain of 20 must be shown as 100 plus 20.
      EXPECT_EQ(info["currentZxp"].AsInt() + info["gainedZxp"].AsInt(), zibo->gainedZxp) << zibo->id;
    }
  }
  Json RaidCall(const std::string& endpoint, const Json& raidId) {
    // Each call gets a fresh request id, because a repeated one can be answered as already
    // processed instead of being carried out. The team is the veteran's, so the tests that use
    // this sign in as that player.
    return Post(endpoint, {{"requestId", NewUuid()},
                           {"bossRaidId", raidId},
                           {"teamSetupId", server.Account("veteran").accountWalletDefaultTeamId}});
  }
};

TEST_F(Battles, AStageCostsEnergyAtTheStartAndPaysOnce) {
  const devserver::Account& account = SignIn("newcomer");
  const int shards = account.shardAmount;
  EXPECT_THAT(StartStage(2), IsRefused("earlier stages"));
  const Json start = StartStage(1, 5);
  // Of the two starts only one energy is counted: the refused stage took none, and the five that
  // were asked for became one.
  EXPECT_EQ(account.AccountStat->dailyEnergyCount, 1) << "a multiplier needs premium";

  const Json end = Report("end-battle", start, 1);
  // The second report claims a loss but gets the first reply back unchanged. The battle is settled
  // by its first report, and the reward checked below is paid once.
  EXPECT_EQ(Report("end-battle", start, 0), end);
  EXPECT_EQ(end["data"]["battleSession"]["result"], 1);
  EXPECT_EQ(end["data"]["ziboExtDataList"].Items().size(), 3U);
  EXPECT_EQ(account.shardAmount, shards + server.Realm().world.stages[0]->shardReward);
  EXPECT_EQ(account.AccountStat->latestStageCleared, 1);
  // A stage battle cannot be closed through the endpoint of another kind of battle.
  EXPECT_THAT(Report("end-arena", start, 1), IsRefused("not running"));
  EXPECT_THAT(Post("end-battle", {{"result", 1}}), IsRefused("decrypted"));
}

TEST_F(Battles, TheMultiplierIsHeldToTheEnergyLeftWhichReturnsEachDay) {
  const devserver::Account& account = SignIn("veteran");
  // Leaves exactly three energy for the battles below.
  account.AccountStat->dailyEnergyCount = account.energyLimit - 3;
  const auto play = [&](int multiplier) {
    return Report("end-battle", StartStage(1, multiplier), 1)["data"]["battleSession"];
  };
  const int experience = server.Realm().world.stages[0]->totalExp;
  // A negative multiplier earns nothing and uses none of the three energy, or the next battle
  // could not be paid for three.
  EXPECT_EQ(play(-2)["expReward"], 0);
  // Five are asked for and three are left, so the reward is three times the experience of the
  // stage.
  EXPECT_EQ(play(5)["expReward"], 3 * experience);
  // Without energy a battle still starts and ends; it is only marked as having none.
  EXPECT_EQ(play(1)["hasEnergy"], 0);
  TestClock().Advance(12 * 3600);
  EXPECT_EQ(play(1)["hasEnergy"], 1);
}

TEST_F(Battles, AFirstClearUnlocksItsStarterButALateVictoryDoesNot) {
  const devserver::Account& account = SignIn("newcomer");
  // Stage 3 opens only once the stages before it are cleared. The account is const, but the record
  // behind its reference can still be changed.
  account.AccountStat->latestStageCleared = 2;
  const Json late = StartStage(3);
  TestClock().Advance(3600);
  // The victory is reported an hour after the start and comes back as result 0, so it does not
  // count as a clear and the creatures stay at three.
  EXPECT_EQ(Report("end-battle", late, 1)["data"]["battleSession"]["result"], 0);
  EXPECT_EQ(account.accountZibos.size(), 3U);
  // Two clears in time add one creature, from three to four: only the first clear gives the
  // starter.
  for (int clear = 0; clear < 2; ++clear) Report("end-battle", StartStage(3), 1);
  EXPECT_EQ(account.accountZibos.size(), 4U);
}

TEST_F(Battles, TheArenaTakesABadgeAndMovesPointsBothWays) {
  const devserver::Account& account = SignIn("adventurer");
  const int points = account.ArenaProfile->arenaPoints;
  // One badge pays for one battle, so the next start further down is refused for lack of a badge.
  server.Stack("adventurer", "AuthBadge").quantity = 1;
  const Json start = Post("initiate-arena");
  const Json& attacker = start["data"]["offTeamPlayer"]["offTeam"]["zibo1State"];
  EXPECT_NE(attacker["primalEffectId"], "");
  EXPECT_EQ(attacker["metaAccountItem"]["ItemBase"]["type"], "MetaCrystal");
  EXPECT_TRUE(start["data"]["defTeamPlayer"]["defTeam"]["zibo3State"].Has("class"));
  // Points are already taken at the start. A battle that is never reported therefore costs its
  // stake.
  EXPECT_LT(account.ArenaProfile->arenaPoints, points);

  const Json end = Report("end-arena", start, 1)["data"];
  // The gain is measured from the points before the stake, so closing the battle gives the stake
  // back and adds 20.
  EXPECT_EQ(end["offTeamArenaResult"]["toPoint"], points + 20);
  EXPECT_EQ(end["defTeamArenaResult"]["toPoint"], start["data"]["defTeamPlayer"]["arenaPoints"].AsInt() - 10);
  ExpectZxpAddsUp(account, end["zxpInfo"]);
  // The battle is one change in the history, from before its stake to after its result.
  const Json history = Get("get-arena-history?accountWalletId={id}&size=20")["data"];
  ASSERT_FALSE(history.Items().empty());
  // The newest row is the last one.
  const Json& row = history.Items().back();
  EXPECT_EQ(row["type"], "ArenaAttackVictory");
  EXPECT_EQ(row["fromPoint"], points);
  EXPECT_EQ(row["toPoint"], points + 20);
  // A stake and a result kept as separate rows would share the related id and be counted twice.
  EXPECT_EQ(
      std::ranges::count_if(history.Items(), [&](const Json& entry) { return entry["relatedId"] == row["relatedId"]; }),
      1);

  EXPECT_THAT(Post("initiate-arena"), IsRefused("Not enough"));
  // With a badge in hand again, the refusal below can only come from the ten battles of the day.
  server.Stack("adventurer", "AuthBadge").quantity = 1;
  account.AccountStat->dailyArenaCount = 10;
  EXPECT_THAT(Post("initiate-arena"), IsRefused("left today"));
}

// The world's past is a history whose rows follow each other in time. Then two players at war attack each other while
// the other's battle runs: still every row of either history starts where the one before it ended, and the last ends
// at the points that the arena shows.
TEST_F(Battles, TheArenaHistoryChainsThroughBattlesThatOverlap) {
  devserver::Realm& realm = server.Realm();
  devserver::Account& player = server.Account("adventurer");
  devserver::Account& other = server.Account("veteran");
  // Checks that each row starts at the points where the row before it ended, and that the last one
  // ends at the profile's points. The order in time is checked on request.
  const auto expectChained = [](const devserver::Account& account, bool inTimeOrder) {
    const auto& history = account.arenaHistory;
    ASSERT_FALSE(history.empty()) << account.id;
    for (size_t row = 1; row < history.size(); ++row) {
      EXPECT_EQ(history[row].fromPoint, history[row - 1].toPoint) << account.id << " row " << row;
      // Asked only of the history that the world starts with. The matches below overlap and the
      // clock is not moved between them, so their times need not rise.
      if (inTimeOrder) {
        EXPECT_GT(history[row].timestamp, history[row - 1].timestamp) << account.id << " row " << row;
      }
    }
    EXPECT_EQ(history.back().toPoint, account.ArenaProfile->arenaPoints) << account.id;
  };
  expectChained(player, true);
  expectChained(other, true);

  // A new value is built for each call, so what ties a close to its open is the content, the two
  // players and the id, not the object.
  const auto match = [&](devserver::Account& attacker, devserver::Account& defender, const char* id) {
    return devserver::ArenaMatch{attacker, defender, id, {}, {}};
  };
  // "second" runs wholly inside "first", and "third" opens before "first" closes and closes after
  // it. Each player thus has points at stake as attacker and as defender at the same time, and a
  // result must not undo what the other battle changed.
  devserver::OpenMatch(realm, match(other, player, "first"));
  devserver::OpenMatch(realm, match(player, other, "second"));
  devserver::CloseMatch(realm, match(player, other, "second"), true);
  devserver::OpenMatch(realm, match(player, other, "third"));
  devserver::CloseMatch(realm, match(other, player, "first"), false);
  devserver::CloseMatch(realm, match(player, other, "third"), false);
  expectChained(player, false);
  expectChained(other, false);
}

TEST_F(Battles, ADojoChangesHandsAndIsLockedAfterAChallenge) {
  SignIn("adventurer");
  server.Stack("adventurer", "AuthBadge").quantity = 9;
  EXPECT_THAT(Challenge(0, "3"), IsRefused("guarding"));
  // Reports a lost challenge. Right after it the dojo is refused with "yet", and eleven minutes
  // later with "again": waiting out the first lock does not open the dojo, because a second rule
  // then applies.
  Report("end-challenge", Challenge(0, "1"), 0);
  EXPECT_THAT(Challenge(0, "1"), IsRefused("yet"));
  TestClock().Advance(11 * 60);
  EXPECT_THAT(Challenge(0, "1"), IsRefused("again"));

  // The lock belongs to the dojo that was challenged, so another one can be tried at once.
  const Json start = Challenge(1, "1");
  const Json won = Report("end-challenge", start, 1)["data"];
  EXPECT_EQ(won["gym"]["ownerAccount"]["id"], Json(accountId));
  ExpectZxpAddsUp(server.Account("adventurer"), won["zxpInfo"]);
  // The new master is set through the battle session of the won challenge, so the reply of its
  // start has to be kept until here.
  const Json swap =
      Post("set-dojo-master", {{"battleSessionId", start["data"]["battleSession"]["id"]}, {"ziboId", "2"}});
  EXPECT_EQ(swap["data"]["gymObj"]["trainer"]["id"], "2");
  EXPECT_EQ(Get("get-gym-owner-sessions?id={id}")["data"].Items().size(), 2U);

  EXPECT_THAT(Get("abandon-gym?accountWalletId={id}&id=" + swap["data"]["gymObj"]["gymOwnerSessionId"].AsText()),
              Succeeds());
  // Abandoning takes the player off the dojo and also removes its owner session, which leaves the
  // one held before.
  EXPECT_NE(Get("get-gym-list")["data"][1]["ownerAccount"]["id"], Json(accountId));
  EXPECT_EQ(Get("get-gym-owner-sessions?id={id}")["data"].Items().size(), 1U);
}

TEST_F(Battles, DojoEarningsArePaidOnceAndALostDojoIsThenForgotten) {
  const devserver::Account& account = SignIn("veteran");
  const int shards = account.shardAmount;
  const Json held = Get("get-gym-owner-sessions?id={id}")["data"];
  // An end date marks a dojo that is already lost. It is still listed because its earnings wait to
  // be collected.
  ASSERT_GT(held[0]["endDate"].AsInt64(), 0);
  EXPECT_EQ(Get("collect-gym-earning?accountWalletId={id}&id=" + held[1]["id"].AsText())["data"]["shardEarned"],
            held[1]["pendingEarning"]);
  // The dojo collected by id just before is not paid again, so only the lost one is left to pay; a
  // second call finds nothing.
  EXPECT_EQ(Get("collect-all-gym-earning?accountWalletId={id}")["data"]["shardEarned"], held[0]["pendingEarning"]);
  EXPECT_EQ(Get("collect-all-gym-earning?accountWalletId={id}")["data"]["shardEarned"], 0);
  EXPECT_EQ(account.shardAmount, shards + held[0]["pendingEarning"].AsInt() + held[1]["pendingEarning"].AsInt());
  // Once paid, the lost dojo leaves the list, while the one still held stays although its earnings
  // were collected too.
  EXPECT_EQ(Get("get-gym-owner-sessions?id={id}")["data"].Items().size(), 1U);
}

TEST_F(Battles, ARaidIsSummonedFoughtAndClaimedOnce) {
  const devserver::Account& account = SignIn("veteran");
  const BossRaidBaseObj& boss = *server.Realm().world.bosses[0];
  const int shards = account.shardAmount;
  const auto summon = [&](const char* requestId, std::string bossKey = "") {
    return Post("open-boss-raid", {{"requestId", requestId}, {"bossKey", bossKey.empty() ? boss.bossKey : bossKey}});
  };
  EXPECT_THAT(summon("unknown", "NoSuchBoss"), IsRefused("cannot be summoned"));
  // Boss keys are compared without case.
  std::string lowerKey = boss.bossKey;
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(lowerKey, lowerKey.begin(), [](unsigned char c) { return std::tolower(c); });
  const Json raidId = summon("first", lowerKey)["data"]["bossRaid"]["id"];
  // The same request id is recognised and charges nothing more. Of the four summons in this test
  // only one is paid, as the shard check below shows.
  EXPECT_EQ(summon("first")["alreadyProcessed"], true);
  // The raid keeps the spelling of the world's boss, not the lower case of the request.
  EXPECT_EQ(server.Realm().state.raids.back()->bossKey, boss.bossKey);
  // A new request id is a real second summon, and that has to wait while the first raid lasts.
  EXPECT_THAT(summon("second"), IsRefused("must expire"));
  EXPECT_EQ(account.shardAmount, shards - boss.shardCost);

  // Starts an attack and reports it with the outcome 0; the damage counts all the same.
  const auto attack = [&](int damage) {
    return Report("end-boss-raid-attack", RaidCall("initiate-boss-raid-attack", raidId), 0,
                  {{"requestId", NewUuid()}, {"bossRaidId", raidId}, {"damageDealt", damage}})["data"];
  };
  EXPECT_EQ(attack(1000)["derivedRemainingHp"], boss.maxHp - 1000);
  // The damage is cut to what the boss has left. After 1000 from the first attack that is maxHp -
  // 1000, and it is this that the session records.
  const Json last = attack(INT_MAX);
  EXPECT_EQ(last["battleSession"]["damageDealt"], boss.maxHp - 1000);
  EXPECT_EQ(last["claimPending"], true);
  EXPECT_THAT(RaidCall("initiate-boss-raid-attack", raidId), IsRefused("over"));
  // The reward is pending but cannot be claimed at once; a minute later the same claim succeeds.
  EXPECT_THAT(RaidCall("claim-boss-raid-reward", raidId), IsRefused("counted"));

  TestClock().Advance(60);
  EXPECT_EQ(RaidCall("claim-boss-raid-reward", raidId)["data"]["rewardData"]["obtainedItems"].Items().size(), 2U);
  EXPECT_THAT(RaidCall("claim-boss-raid-reward", raidId), IsRefused("no reward"));
}

// A raid's detail ranks, from 1 without a gap, every player who has fought it, and every raid that the world starts
// with counts as its players exactly those: also when a player who fought without damage follows an owner who has not
// fought yet.
TEST_F(Battles, ARaidRanksEachPlayerWhoFoughtIt) {
  SignIn("veteran");
  const auto ranksOf = [](const Json& detail) {
    std::vector<int> ranks;
    for (const Json& row : detail["participants"].Items()) ranks.push_back(row["rank"].AsInt());
    return ranks;
  };
  const Json board = Get("refresh-boss-raid-board?accountWalletId={id}")["data"]["bossRaids"];
  ASSERT_FALSE(board.Items().empty());
  for (const Json& view : board.Items()) {
    const Json detail = Post("refresh-boss-raid-detail", {{"bossRaidId", view["bossRaid"]["id"]}})["data"];
    const std::vector<int> ranks = ranksOf(detail);
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(static_cast<int>(ranks.size()), detail["bossRaid"]["participantCount"].AsInt());
    // Rows come in order of rank, so the row at place 0 has rank 1 and no rank is shared or
    // skipped.
    for (size_t place = 0; place < ranks.size(); ++place) EXPECT_EQ(ranks[place], static_cast<int>(place) + 1);
  }

  devserver::Realm& realm = server.Realm();
  devserver::Raid& raid = devserver::Summon(realm, server.Account("veteran"), *realm.world.bosses[0]);
  // An attack without damage still makes the adventurer a participant. The owner has no row, and
  // so must not take up rank 1 either.
  devserver::DealDamage(realm, raid, server.Account("adventurer"), 0);
  const BossRaidData detail = devserver::RaidDetail(realm, raid, server.Account("veteran"));
  ASSERT_EQ(detail.participants.size(), 1U);
  EXPECT_EQ(detail.participants[0]->rank, 1);
}

TEST_F(Battles, TheRaidBoardRefillsAndAttemptsReturnEachWeek) {
  const devserver::Account& account = SignIn("veteran");
  // Asks for the board anew at each call, so the same expression gives another raid once the first
  // has ended.
  const auto firstOnBoard = [&] {
    return Get("refresh-boss-raid-board?accountWalletId={id}")["data"]["bossRaids"][0]["bossRaid"]["id"];
  };
  const Json early = firstOnBoard();
  EXPECT_EQ(Get("refresh-my-boss-raids?accountWalletId={id}&view=COMPLETED")["data"]["myRaids"][0]["claimable"], true);
  // At 21 attempts the week is used up, and the raid is refused although it still runs.
  account.AccountStat->weeklyBossRaidAttempts = 21;
  EXPECT_THAT(RaidCall("initiate-boss-raid-attack", early), IsRefused("exhausted"));
  // Five days end the early raid and also reach a new week. The last attack succeeds without the
  // test resetting the counter.
  TestClock().Advance(5 * 86400);
  EXPECT_THAT(RaidCall("initiate-boss-raid-attack", early), IsRefused("over"));
  EXPECT_THAT(RaidCall("initiate-boss-raid-attack", firstOnBoard()), Succeeds());
}

// The longest battle, an arena battle played on FAST to its twenty minutes, leaves a record of some 2 MB in Base64
// (`RecordAtTheTimeLimit` in bench/battle/scene). Reports of three times that are taken with the record whole, while a
// report that lists more entries than any reply holds is still refused.
TEST_F(Battles, TheReportOfTheLongestBattleIsTakenWithItsWholeRecord) {
  const devserver::Account& account = SignIn("veteran");
  server.Stack("veteran", "AuthBadge").quantity = 99;
  // 6 << 20 is 6,291,456 characters, three times the 2 MB of a real record.
  const std::string record(6 << 20, 'A');
  // A dojo challenge is fought by one creature, here the second of the default team.
  const std::string soloId = TeamSlots::Split(account.DefaultTeam()->ziboIds)[1];
  const Json raidId = Get("refresh-boss-raid-board?accountWalletId={id}")["data"]["bossRaids"][0]["bossRaid"]["id"];
  struct Road {
    const char* endpoint;
    std::function<Json()> start;
    std::vector<Json::Member> more;
  };
  // The starts are kept as functions so that each battle begins just before its report and none
  // runs while another is reported.
  const Road roads[] = {
      {"end-arena", [&] { return Post("initiate-arena"); }, {}},
      {"end-challenge", [&] { return Challenge(1, soloId); }, {}},
      {"end-boss-raid-attack",
       [&] { return RaidCall("initiate-boss-raid-attack", raidId); },
       {{"requestId", NewUuid()}, {"bossRaidId", raidId}, {"damageDealt", 1000}}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.endpoint);
    const Json start = road.start();
    ASSERT_THAT(start, Succeeds());
    std::vector<Json::Member> whole = road.more;
    whole.push_back({"battleData", record});
    EXPECT_THAT(Report(road.endpoint, start, 1, whole), Succeeds());
  }

  const Json start = Post("initiate-arena");
  // One entry over the limit is enough to be refused. The entries are tiny, so it is their number
  // and not their size that counts.
  const Json entries = Json::Array(std::vector<Json>(json_limits::MAX_ENTRIES + 1, Json(0)));
  EXPECT_THAT(Report("end-arena", start, 1, {{"battleData", entries}}), IsRefused("malformed"));

  // A raid keeps the ids of the requests that it answered: one as long as the record is refused, not kept.
  const Json attack = RaidCall("initiate-boss-raid-attack", raidId);
  ASSERT_THAT(attack, Succeeds());
  // The id has 1,048,576 characters. The attack itself is valid, so the refusal is due to the id.
  EXPECT_THAT(Report("end-boss-raid-attack", attack, 1,
                     {{"requestId", std::string(1 << 20, 'a')}, {"bossRaidId", raidId}, {"damageDealt", 1000}}),
              IsRefused("malformed"));
  // A UUID in text form has 36 characters, 32 digits and 4 hyphens, so a longer id that was kept
  // would show here.
  for (const devserver::RememberedReply& reply : account.raidReplies) EXPECT_EQ(reply.requestId.size(), 36U);
}

}  // namespace
}  // namespace wendle
