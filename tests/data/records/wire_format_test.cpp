/*
 * Pins the text that requests are written as and the values that replies are read into. Requests
 * are mostly compared as exact JSON, so renaming, adding or moving a field in one of those records
 * shows up here; replies are read from small hand-written texts that leave most members out. The
 * quest claim test reaches its counters through the enum's names.
 */
#include <gmock/gmock.h>

#include "base/record_json.h"
#include "data/records/enums/quest_enums.h"
#include "data/records/progression/progression.h"
#include "data/records/replies/account_replies.h"
#include "data/records/replies/leaderboard_replies.h"
#include "data/records/replies/sign_in_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/records/requests/market_requests.h"
#include "data/records/requests/query_requests.h"
#include "data/records/requests/raid_requests.h"

namespace wendle {
namespace {

using testing::HasSubstr;

TEST(Requests, WriteEveryFieldInOrderAndNeverNull) {
  // transactionId is not set and still appears, as an empty string.
  EXPECT_EQ(WriteRecord(InitiateBattleRequest{{.accountWalletId = "w", .stageId = "s", .multiplier = 2}}),
            R"({"data":{"accountWalletId":"w","stageId":"s","transactionId":"","multiplier":2}})");
  EXPECT_EQ(WriteRecord(BidItemRequest{{.marketplaceItemId = "m", .accountWalletId = "w", .price = 5}}),
            R"({"data":{"marketplaceItemId":"m","accountWalletId":"w","price":5}})");
  EXPECT_EQ(WriteRecord(ProgressionQuestRequirementObj{"wins", ">=", 3}),
            R"({"field":"wins","operator":">=","value":3,"completionSource":""})");
  EXPECT_EQ(WriteRecord(BoardModifier(1, 2, 3, 4)), R"({"gemModifiers":[1,2,3,4]})");
  EXPECT_THAT(WriteRecord(Zibo{.parts = {MakeRef<Part>()}}), testing::Not(HasSubstr("null")));
}

TEST(Requests, OfRaidsWriteBothSpellingsAndAFreshId) {
  BossRaidAttackRequest attack("w", "r", "t");
  EXPECT_THAT(attack.data.requestId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Equal arguments still give different ids, which is why the id is set to "q" before the exact
  // text is compared.
  EXPECT_NE(attack.data.requestId, BossRaidAttackRequest("w", "r", "t").data.requestId);
  attack.data.requestId = "q";
  EXPECT_EQ(WriteRecord(attack), R"({"data":{"id":"w","accountWalletId":"w","requestId":"q","bossRaidId":"r",)"
                                 R"("raidId":"r","teamSetupId":"t","teamId":"t"}})");

  BossRaidEndAttackRequest end("w", "r", "b", 1, 250, "e30=");
  end.data.requestId = "q";
  EXPECT_EQ(WriteRecord(end),
            R"({"data":{"id":"w","accountWalletId":"w","requestId":"q","bossRaidId":"r","raidId":"r",)"
            R"("battleSessionId":"b","result":1,"damageDealt":250,"battleData":"e30="}})");
}

TEST(Requests, AValueCannotBreakOutOfAQueryText) {
  // Parsing removes the JSON layer and leaves the query's own escaping: the quote gains a
  // backslash and the final backslash is doubled. Unescaped, the quote would end the id early.
  const Json query = Json::Parse(GetAccountWalletRequest{R"(x") { secret } #\)"}.GenerateQueryJson());
  EXPECT_THAT(query["query"].AsText(), HasSubstr(R"(getAccountWallet(id: "x\") { secret } #\\") {)"));
}

TEST(Replies, KeepWhatIsAbsentAbsent) {
  // An unknown member is skipped, and a null session reads the same as an eventHolder that is left
  // out.
  const auto reply = ReadRecord<GetAccountTokenResponse>(R"({"resultCode": "0", "unknown": [1], "session": null,
    "data": {"id": "w", "AccountStat": {"lastLoginDate": 9007199254740993, "expMultiplier": 1.5, "equipMetaCount": 7},
             "accountZibos": [{"id": "z", "parts": [{"id": "p"}]}]}})");
  EXPECT_TRUE(reply->IsSuccess());
  EXPECT_FALSE(reply->session || reply->eventHolder || reply->data->ArenaProfile);
  // 2^53 + 1 has no exact double, so this fails if the number passes through one on its way to the
  // integer.
  EXPECT_EQ(reply->data->AccountStat->lastLoginDate, 9007199254740993);
  EXPECT_EQ(reply->data->AccountStat->expMultiplier, 1.5F);
  EXPECT_EQ(reply->data->AccountStat->equipMetaCount, 7);

  const Zibo& zibo = *reply->data->accountZibos.at(0);
  // These four start at 1, not 0, when the reply omits them.
  EXPECT_THAT((std::array{zibo.level, zibo.turns, zibo.parts[0]->level, zibo.parts[0]->evoLevel}), testing::Each(1));
  EXPECT_FALSE(zibo.manaCore);

  // Adding or removing a stat field changes this count.
  EXPECT_EQ(ToJson(AccountStatObj{}).Members().size(), 197U);
  EXPECT_TRUE(ReadRecord<GetDojoLeaderboardResponse>(R"({"data": {"listAccountWallets": {}}})")->GetRows().empty());
  EXPECT_TRUE(GetDojoLeaderboardResponse().GetRows().empty());
}

TEST(Replies, SucceedOnlyWithExactlyZero) {
  for (const auto* code : {"", " 0", "00", "1"}) EXPECT_FALSE(Reply{code}.IsSuccess()) << code;

  // Either the code "0" or the state "active" is enough to be active. With code "1" the other
  // states decide whether a login or a renewed authorization is asked for.
  const auto check = [](const char* code, const char* state) { return SessionCheckResponseObj{{code}, state}; };
  EXPECT_TRUE(check("1", "active").IsActive());
  EXPECT_TRUE(check("0", "").IsActive());
  EXPECT_FALSE(check("1", "expired").IsActive());
  EXPECT_TRUE(check("1", "expired").RequiresLogin());
  EXPECT_TRUE(check("1", "reauth_required").RequiresReauth());
}

TEST(QuestClaims, HaveOneCounterForEachQuestType) {
  AccountQuestClaimObj claims;
  // One increase for each type must leave its counter at 1; two types sharing a counter would
  // leave it at 2. A new quest type needs its own counter, and the 158 below goes up with it.
  for (const auto type : EnumValues<QuestBaseType>()) claims.IncreaseSequenceClaimByType(EnumName(type));
  const Json written = ToJson(claims);
  ASSERT_EQ(written.Members().size(), 2U + 158U);
  for (const auto type : EnumValues<QuestBaseType>()) EXPECT_EQ(written[EnumName(type)].AsInt(), 1) << EnumName(type);

  claims.SeasonDodge = 9;
  EXPECT_EQ(claims.GetSequenceClaimByType("SeasonDodge"), 9);
  for (const auto* name : {"seasondodge", "id", ""})
    EXPECT_THROW(claims.GetSequenceClaimByType(name), std::invalid_argument) << name;
}

}  // namespace
}  // namespace wendle
