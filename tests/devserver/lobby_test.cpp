/*
 * Drives the lobby calls of the server end to end, over the same JSON that a client exchanges.
 * Each test signs in, sends requests through Get and Post, and checks the reply as well as the
 * account record. SignIn returns a reference to the server's own record, so a test can set a limit
 * on it directly and see what a call changed without fetching it again. Requests within a test
 * build on one another, so their order matters, and a second SignIn moves all later calls to that
 * account.
 */
#include <fmt/format.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/json.h"
#include "data/records/account/account_item.h"
#include "data/records/creature/part.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using Lobby = ServerFixture;

TEST_F(Lobby, MailPaysOnceAndReportsGainsUnderTheStacksId) {
  const devserver::Account& account = SignIn("adventurer");
  const AccountItemObj& badges = server.Stack("adventurer", "AuthBadge");
  const int held = badges.quantity;
  const std::string mail = "?id={id}&accountMailId=" + account.accountMails.back()->id;
  // A mail that still holds its gift cannot be removed; the same call succeeds at the end, once
  // the gift is collected.
  EXPECT_THAT(Get("remove-mail" + mail), IsRefused("first"));
  const Json gain = Get("collect-mail" + mail)["data"]["obtainedItems"][0];
  // The gain carries the id of the stack that was already held, so the five badges are added to it
  // and do not form a new item.
  EXPECT_EQ(gain["id"], Json(badges.id));
  EXPECT_EQ(gain["quantity"], 5);
  EXPECT_THAT(Get("collect-mail" + mail), HasCode("1"));
  // The first call takes what other mail is waiting. The second finds none and answers 2, a code
  // apart from the 1 of a refusal.
  EXPECT_THAT(Get("collect-all-mail?id={id}"), Succeeds());
  EXPECT_THAT(Get("collect-all-mail?id={id}"), HasCode("2"));
  // Still only five more after the repeated and the collective calls, so this mail paid once.
  EXPECT_EQ(badges.quantity, held + 5);
  EXPECT_THAT(Get("remove-mail" + mail), Succeeds());
}

TEST_F(Lobby, TheBlessingStreakGrowsDailyAndBreaksAfterAGap) {
  const devserver::Account& account = SignIn("adventurer");
  // The reply is ignored because a second blessing on the same day may be refused; the streak is
  // what counts. Zero days asks again on the same day.
  const auto streakAfter = [&](int days) {
    TestClock().Advance(days * 86400);
    Get("receive-blessing?id={id}");
    return account.blessingStatus->streak;
  };
  EXPECT_EQ(streakAfter(0), 3);
  EXPECT_EQ(streakAfter(0), 3);
  EXPECT_EQ(streakAfter(1), 4);
  // Two days on, a whole day was missed. The streak restarts at 1 and not at 0, since the new
  // blessing is itself the first of a streak.
  EXPECT_EQ(streakAfter(2), 1);
}

TEST_F(Lobby, OnlyOwnedAndGlobalIconsCanBeWorn) {
  SignIn("adventurer");
  EXPECT_THAT(Get("update-profile-icon-id?id={id}&iconId=Feather"), Succeeds());
  // The request below is the same text, but the session and the id put in for {id} are now the
  // newcomer's.
  SignIn("newcomer");
  EXPECT_THAT(Get("update-profile-icon-id?id={id}&iconId=Feather"), IsRefused("own"));
}

TEST_F(Lobby, TeamsStayNumberedAndHoldOnlyWhatIsOwned) {
  devserver::Account& account = SignIn("adventurer");
  // The empty middle entry is kept as a null slot, so 2 stays in the third place. With a slot
  // unfilled the team is stored but not valid.
  const Json created = Post("create-team", {{"ziboIds", "1,,2"}})["data"];
  EXPECT_EQ(created["ziboIds"], "1,null,2");
  EXPECT_EQ(created["isValid"], false);
  // An unfinished team may be the default, to be completed in the editor, but it cannot defend in the arena.
  EXPECT_THAT(Post("set-default-team", {{"teamSetupId", created["id"]}}), Succeeds());
  EXPECT_EQ(account.accountWalletDefaultTeamId, created["id"].AsText());
  EXPECT_THAT(Post("set-arena-def-team", {{"teamSetupId", created["id"]}}), IsRefused("three"));
  // The default moves back here so that, further down, this team is refused deletion and the
  // created one is not.
  EXPECT_THAT(Post("set-default-team", {{"teamSetupId", "adventurer-team-1"}}), Succeeds());
  // Each pair is sent alone with the team's id, so each refusal is due to that one field. The
  // first names creature 1 twice.
  for (const Json::Member& slots : std::vector<Json::Member>{
           {"ziboIds", "1,1,2"}, {"ziboIds", "stranger"}, {"metaIds", "adventurer-piece-34"}, {"skills", "<b>"}}) {
    EXPECT_THAT(Post("update-team", {{"teamSetupId", created["id"]}, slots}), HasCode("1")) << slots.key;
  }
  // The account now has three teams, the new one included, so a limit of three leaves no room.
  account.teamLimit = 3;
  EXPECT_THAT(Post("create-team", {{"ziboIds", "1"}}), IsRefused("any more"));

  const Json swapped =
      Post("reorder-team", {{"teamSetupId", created["id"]}, {"swapTeamSetupId", "adventurer-team-1"}})["data"];
  // The created team stood third and adventurer-team-1 first; the swap exchanges just these two
  // numbers.
  EXPECT_EQ(swapped["teamSetup"]["active"], 1);
  EXPECT_EQ(swapped["swapTeamSetup"]["active"], 3);
  EXPECT_THAT(Post("delete-team", {{"teamSetupId", "adventurer-team-1"}}), IsRefused("default"));
  const Json left = Post("delete-team", {{"teamSetupId", created["id"]}})["data"]["teams"];
  EXPECT_EQ(left[1]["id"], "adventurer-team-1");
  // Deleting the team numbered 1 closes the gap: 2 becomes 1, and adventurer-team-1 goes from 3 to
  // 2.
  EXPECT_EQ(left[1]["active"], 2);
}

// The lab sends the whole list again, so an account that holds more than its limit could change nothing.
TEST_F(Lobby, EveryAccountCanSendItsEnlistedListBackUnchanged) {
  for (const std::string name : {"newcomer", "adventurer", "veteran"}) {
    const devserver::Account& account = SignIn(name);
    // Starts as an array so that an account with nothing but starters sends an empty list and not
    // a missing field, which would be refused as malformed.
    Json ids = Json::Array();
    for (const auto& zibo : account.accountZibos) {
      if (!server.Realm().world.IsStarter(zibo->id)) ids.Add(zibo->id);
    }
    EXPECT_THAT(Post("update-enlist-zibos", {{"ziboIds", ids}}), Succeeds()) << name;
  }
}

TEST_F(Lobby, DelistingACreatureMakesItsTeamInvalidButSparesTheStarters) {
  devserver::Account& account = SignIn("adventurer");
  const auto enlist = [&](std::vector<Json> ids) {
    return Post("update-enlist-zibos", {{"ziboIds", Json::Array(ids)}});
  };
  // The limits are chosen so that one rule refuses at a time: two ids exceed a limit of one, while
  // a single unknown id passes the count and fails on ownership.
  account.enlistLimit = 1;
  EXPECT_THAT(enlist({"100", "101"}), IsRefused("that many"));
  EXPECT_THAT(enlist({"stranger"}), IsRefused("your own"));
  // Three entries now fit the limit, so only the repetition can be the reason for the refusal.
  account.enlistLimit = 3;
  EXPECT_THAT(enlist({"101", "101", "101"}), IsRefused("only once"));
  account.enlistLimit = 1;
  EXPECT_THAT(enlist({"101"}), Succeeds());
  // The list sent replaces the former one, so 101 alone is enlisted apart from the starters.
  EXPECT_EQ(Get("get-zibo-list?accountWalletId={id}&onlyEnlisted=true&starter=false")["total"], 1);
  const Json teams = Get("get-team-list?accountWalletId={id}")["data"];
  EXPECT_EQ(teams[0]["isValid"], true);
  EXPECT_EQ(teams[1]["isValid"], false);
  EXPECT_EQ(Get("get-zibo-brief-list?accountWalletId={id}&from=2&size=1")["data"][0]["id"], "102");
  // A start beyond the end gives an empty page, not an error.
  EXPECT_EQ(Get("get-zibo-brief-list?accountWalletId={id}&from=999&size=10")["size"], 0);
}

TEST_F(Lobby, TrainingWithGemsSpendsJustWhatTheLevelNeeds) {
  devserver::Account& account = SignIn("newcomer");
  Part& part = *account.FindZibo("1")->parts[0];
  const auto train = [&](int shards, int gems) {
    return Post("initiate-training",
                {{"ziboId", "1"}, {"partId", part.id}, {"shardAmount", shards}, {"gemAmount", gems}});
  };
  part.level = 6;
  // Index 5 belongs to level 6, and half of that entry is the price in shards of the step to level
  // 7.
  const int spend = server.Realm().world.tables.partLevelExpRequiredMap[5] / 2;
  account.shardAmount = spend - 1001;
  EXPECT_THAT(train(spend, 0), IsRefused("Not enough"));
  // The account is 1001 shards short and a gem stands for 1000, so one gem misses by a single
  // shard.
  EXPECT_THAT(train(spend - 1001, 1), IsRefused("do not pay"));

  const Json result = train(spend - 1001, 2)["data"];
  EXPECT_EQ(result["trainingSession"]["shardCost"], spend);
  EXPECT_EQ(result["oldZiboPartExtData"]["level"], 6);
  EXPECT_EQ(result["newZiboPartExtData"]["level"], 7);
  // Two gems bring 2000 shards, of which 1001 are needed; the other 999 go to the account.
  EXPECT_EQ(account.shardAmount, 999);
  EXPECT_THAT(train(1, 0), IsRefused("any further")) << "level 8 needs spirit grade 2";
}

TEST_F(Lobby, TrainingTakesNoShardsBeyondTheHighestLevel) {
  devserver::Account& account = SignIn("newcomer");
  Part& part = *account.FindZibo("1")->parts[0];
  part.level = 6;
  part.exp = 0;
  const int spend = server.Realm().world.tables.partLevelExpRequiredMap[5] / 2;
  account.shardAmount = spend + 5000;
  const Json result = Post("initiate-training",
                           {{"ziboId", "1"}, {"partId", part.id}, {"shardAmount", spend + 5000}, {"gemAmount", 0}});
  // The part can go no further than level 7 here, so only the price of that step is taken out of
  // the larger offer, and 5000 shards stay.
  EXPECT_EQ(result["data"]["trainingSession"]["shardCost"], spend);
  EXPECT_EQ(part.level, 7);
  EXPECT_EQ(account.shardAmount, 5000);
}

// Each board at the length that the client asks for: the world has players enough to fill every one.
TEST_F(Lobby, EveryBoardIsRankedAndCutToSize) {
  const std::tuple<std::string, std::string, size_t> boards[] = {
      {"", "latestStageCleared", 50},  {"arena-", "arenaPoints", 50},     {"dojo-", "dojoPoints", 50},
      {"hunter-", "hunterPoints", 50}, {"explore-", "explorePoints", 50}, {"valor-", "valorPoints", 100},
      {"airdrop-", "valorPoints", 200}};
  for (const auto& [board, column, size] : boards) {
    const auto rows = Get(fmt::format("get-{}leaderboard?size={}", board, size))["data"]["listAccountWallets"]["items"];
    // Must hold before the rows are indexed below.
    ASSERT_EQ(rows.Items().size(), size) << board;
    EXPECT_EQ(rows.Items().back()["rank"], static_cast<int>(size));
    // Compares only the first row with the last, so ties in between are allowed, but a board with
    // equal points throughout fails.
    EXPECT_GT(rows[0][column].AsInt(), rows[static_cast<int>(size) - 1][column].AsInt()) << board;
    EXPECT_EQ(
        Get(fmt::format("get-{}leaderboard?size=10", board))["data"]["listAccountWallets"]["items"].Items().size(),
        10U);
  }
}

TEST_F(Lobby, TheCreatureQueryAnswersGenesOrNull) {
  const auto query = [&](const std::string& id) {
    // Goes to the server directly, as the fixture's helpers would put the path under
    // /game-services/ and add a session. This call is answered without one.
    const Json body = Json::Object({{"query", "{ zibo (ziboId: \"" + id + "\") { id, newGenes }}"}});
    const devserver::Request request{
        devserver::Method::Post, "/graphql", {{"Content-Type", "application/json"}}, body.Dump()};
    return Json::Parse(server.Handle(request).body)["data"]["zibo"];
  };
  EXPECT_EQ(query("100")["newGenes"], Json(server.Account("adventurer").FindZibo("100")->newGenes));
  EXPECT_TRUE(query("stranger").IsNull());
}

TEST_F(Lobby, APostMustBeJsonFromNoPageOrTheSiteItself) {
  const std::string body = R"({"query":"{ zibo (ziboId: \"100\") { id }}"})";
  const auto post = [&](devserver::Headers headers) {
    return server.Handle({devserver::Method::Post, "/graphql", std::move(headers), body}).status;
  };
  const std::string site = server.Realm().siteUrl;
  EXPECT_EQ(post({{"Content-Type", "application/json; charset=utf-8"}}), devserver::Status::OK);
  // Neither the header's name nor the media type depends on case.
  EXPECT_EQ(post({{"content-type", "Application/JSON"}, {"Origin", site}}), devserver::Status::OK);
  // The last three are the types that an HTML form can send, which a browser posts to another site
  // without asking that site first.
  for (const char* type : {"", "text/plain", "application/x-www-form-urlencoded", "multipart/form-data"}) {
    EXPECT_EQ(post({{"Content-Type", type}}), devserver::Status::UNSUPPORTED_MEDIA_TYPE) << type;
  }
  // Browsers send the text null for a page without an origin of its own. The last entry begins
  // with the site's address, so a comparison by prefix would wrongly accept it.
  for (const std::string& origin : {std::string("null"), std::string("http://evil.example"), site + ".evil.example"}) {
    EXPECT_EQ(post({{"Content-Type", "application/json"}, {"Origin", origin}}), devserver::Status::FORBIDDEN) << origin;
  }
}

}  // namespace
}  // namespace wendle
