/*
 * Checks what rewards, spending, blessings, mail, account summaries and dojo records do to the
 * signed-in account. Most tests keep the wallet that SignIn returns, change the cache through
 * LobbyMutationHelper or Cache, and read the result from that same wallet. Several set a record of
 * the wallet to null first, so that the change has to cope without it. Replies are written as JSON
 * and read into records, so a field left out has its default value, and the tests pin which
 * defaults overwrite cached values.
 */
#include <functional>
#include <limits>

#include "base/date_util.h"
#include "base/numbers.h"
#include "base/record_json.h"
#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_mail.h"
#include "data/records/account/account_wallet.h"
#include "data/records/dojo/gym.h"
#include "data/records/replies/account_replies.h"
#include "session/lobby_mutation_helper.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using Rewards = SessionFixture;

TEST_F(Rewards, ARewardIsAppliedWholeEvenWithoutAnArenaProfile) {
  const auto wallet = SignIn("newcomer");
  wallet->ArenaProfile = nullptr;
  // Three of the day's energy are used and the reward gives back five. The use stops at 0 instead
  // of going to -2, so what is available equals the limit and doesn't pass it.
  wallet->AccountStat->dailyEnergyCount = 3;
  const auto reward = ReadRecord<GenericItemResponseData>(R"({"shardObtained":-5,"gemObtained":7,"energyObtained":5,
      "dojoPointsObtained":2,"valorObtained":4,"profileIconsObtained":["Crown","Crown"],
      "obtainedItems":[{"id":"core","quantity":1,"ItemBase":{"id":"fang-core-i","name":"Fang Core I","type":"PrimalCore"},
                        "ItemMetadatas":{"items":[{"name":"Grade","factor":3}]}}]})");
  // The same reward is applied twice, first without its items and then with them. Whatever isn't
  // an item therefore counts double: 7 gems become 14, and 2 dojo points become 4.
  LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reward);
  EXPECT_FALSE(Cache::FindAccountItem("core"));
  LobbyMutationHelper::ApplyGenericItemResponse(reward);

  // The negative shard amount takes nothing away in either application.
  EXPECT_EQ(wallet->shardAmount, 500);
  EXPECT_EQ(wallet->gemAmount, 20 + 14);
  EXPECT_EQ(Cache::GetAvailableEnergy(), wallet->energyLimit);
  EXPECT_EQ(wallet->AccountStat->seasonDojoPoints, 4);
  // The grade comes from the item's "Grade" metadata, whose factor is 3, and it raises the
  // account's best grade as well.
  EXPECT_EQ(wallet->AccountStat->highestPrimalGrade, 3);
  // "Crown" was named four times in all, twice in each application, and is held once.
  EXPECT_EQ(Cache::GetAccountProfileIcons().size(), 1U);
  EXPECT_EQ(Cache::GetPrimalCoreById("core")->grade, 3);
}

// The header shows what is left of the day's energy and enlisting, and more used than the limit leaves none.
TEST_F(Rewards, MoreUsedThanTheLimitLeavesNoneRatherThanLessThanNone) {
  const auto wallet = SignIn("newcomer");
  // The limit is passed by the least amount and by the greatest. SaturatingAdd holds the second
  // sum at the top of int's range, where a plain addition would overflow.
  for (const int beyond : {1, std::numeric_limits<int>::max()}) {
    wallet->AccountStat->dailyEnergyCount = SaturatingAdd(wallet->energyLimit, beyond);
    wallet->AccountStat->dailyExploreCount = SaturatingAdd(wallet->enlistLimit, beyond);
    EXPECT_EQ(Cache::GetAvailableEnergy(), 0) << beyond;
    EXPECT_EQ(Cache::GetAvailableExploreCount(), 0) << beyond;
  }
}

TEST_F(Rewards, SpendingCountsInEveryPeriodAndPurchasesByTheDay) {
  const auto wallet = SignIn("newcomer");
  Cache::UpdateShardSpent(50);
  EXPECT_EQ(wallet->shardAmount, 450);
  // The 50 shards are counted once each for the day, the week and the season, which makes 150.
  EXPECT_EQ(wallet->AccountStat->dailySpendShard + wallet->AccountStat->weeklySpendShard +
                wallet->AccountStat->seasonSpendShard,
            150);

  // The purchase below has to create the list of offers as well as the offer.
  wallet->AccountOffers = nullptr;
  Cache::UpdateOfferPurchaseCount("offer", 9);
  // The test clock starts at 12:00 UTC, so twelve hours later a new day has begun. The 9 bought
  // before are forgotten, and only 2 + 2 remain.
  TestClock().Advance(12 * 3600);
  Cache::UpdateOfferPurchaseCount("offer", 2);
  Cache::UpdateOfferPurchaseCount("offer", 2);
  EXPECT_EQ(Cache::FindAccountOffer("offer")->purchasedQuantity, 4);
}

// A reward or a spending that would carry a sum of the cache past an int's range leaves it at the range's end, and a
// balance that a spending takes below none stops there: the header never shows a balance below zero.
TEST_F(Rewards, ASumThatWouldPassAnIntsRangeStopsAtItsEnd) {
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  struct Case {
    const char* what;
    // Gives a reference, so the same function sets the sum before the change and reads it
    // afterwards.
    std::function<int&(AccountWalletObj&)> sum;
    int held;
    std::function<void()> change;
    int expected;
  };
  const auto reward = [](const char* json) {
    // The JSON is read while the table is built and kept in the closure. Only the change itself
    // waits until an account is signed in.
    return
        [reward = ReadRecord<GenericItemResponseData>(json)] { LobbyMutationHelper::ApplyGenericItemResponse(reward); };
  };
  // Each row starts close enough to a bound for its change to cross it. The first holds 99 less
  // than the greatest int and gains 2000, and the third holds 1500 and spends 2000.
  const Case cases[] = {
      {"a letter's shards", [](AccountWalletObj& wallet) -> int& { return wallet.shardAmount; }, 2'147'483'548,
       reward(R"({"shardObtained":2000})"), MOST},
      {"gems", [](AccountWalletObj& wallet) -> int& { return wallet.gemAmount; }, MOST - 1,
       reward(R"({"gemObtained":2})"), MOST},
      {"shards spent beyond those held", [](AccountWalletObj& wallet) -> int& { return wallet.shardAmount; }, 1500,
       [] { Cache::UpdateShardSpent(2000); }, 0},
      {"gems taken beyond the least", [](AccountWalletObj& wallet) -> int& { return wallet.gemAmount; }, 5,
       [] { Cache::UpdateGemAmount(LEAST); }, 0},
      {"gems spent this season", [](AccountWalletObj& wallet) -> int& { return wallet.AccountStat->seasonSpendGem; },
       MOST - 10, [] { Cache::UpdateGemSpent(2000); }, MOST},
      {"hunter points of the ranking",
       [](AccountWalletObj& wallet) -> int& { return wallet.ArenaProfile->hunterPoints; }, MOST - 1,
       reward(R"({"hunterPointsObtained":5})"), MOST},
      {"a stack's quantity", [](AccountWalletObj&) -> int& { return Cache::FindAccountItem("plates")->quantity; },
       MOST - 3, reward(R"({"obtainedItems":[{"id":"plates","quantity":10,"itemBaseID":"honor-plate"}]})"), MOST},
      {"an offer bought today",
       [](AccountWalletObj& wallet) -> int& { return wallet.AccountOffers->items.at(0)->purchasedQuantity; }, MOST,
       [] { Cache::UpdateOfferPurchaseCount("offer", 2); }, MOST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sign-in for each case keeps the extreme value of one from reaching the next.
    const auto wallet = SignIn("newcomer");
    Cache::SetAccountItemsList({Stack("plates", "honor-plate")});
    // Makes the offer that one of the cases looks up by position. The clock doesn't move
    // afterwards, so that case adds to today's count instead of starting a new one.
    Cache::UpdateOfferPurchaseCount("offer", 1);
    // Set after the preparations, so that none of them changes the starting value.
    c.sum(*wallet) = c.held;
    c.change();
    EXPECT_EQ(c.sum(*wallet), c.expected);
  }
}

TEST_F(Rewards, ABlessingAddsTheAuditedGainNotTheStacksTotal) {
  const auto wallet = SignIn("newcomer");
  // With no status to continue, the claim has to make one, which starts at a streak of 1.
  wallet->blessingStatus = nullptr;
  Cache::SetAccountItemsList({Stack("plates", "honor-plate", 10)});
  // The audit's own quantity is the gain and the quantity inside AccountItem is the new total.
  // Adding the gain gives 10 + 3 = 13, while adding the total would give 23. The second entry
  // names no item and is passed over.
  LobbyMutationHelper::ApplyBlessingClaim(ReadRecord<ReceiveBlessingResponseData>(
      R"({"shardAudit":{"quantity":100},"accountItemAuditList":[{"quantity":3,"AccountItem":{"id":"plates","quantity":13}},{"quantity":1}]})"));
  EXPECT_EQ(wallet->shardAmount, 600);
  EXPECT_EQ(Cache::FindAccountItem("plates")->quantity, 13);
  EXPECT_EQ(wallet->blessingStatus->streak, 1);
  EXPECT_EQ(wallet->blessingStatus->nextBlessingDate, TestClock().NowMs() + 12 * MS_PER_HOUR);
}

TEST_F(Rewards, CollectingAllMailPassesOverWhatHasJustExpired) {
  const auto wallet = SignIn("newcomer");
  const auto mail = [](const char* id, int msLeft) {
    return MakeRef<AccountMailObj>(AccountMailObj{.id = id, .expiryDate = TestClock().NowMs() + msLeft, .active = 1});
  };
  // A mail whose expiry is this very millisecond has expired already, and one millisecond more
  // keeps it open.
  Cache::SetAccountMails({mail("expired", 0), mail("open", 1)});
  LobbyMutationHelper::ApplyClaimableMailsCollected(wallet->accountMails);
  EXPECT_EQ(wallet->accountMails[0]->collected, 0);
  EXPECT_EQ(wallet->accountMails[1]->collected, 1);
  // The argument is an element of the very list that it is removed from.
  LobbyMutationHelper::ApplyMailRemoved(wallet->accountMails[0]);
  EXPECT_THAT(Ids(wallet->accountMails), ElementsAre("open"));
}

TEST_F(Rewards, ASummaryOverwritesTextsButNotWithAbsentRecords) {
  const auto wallet = SignIn("adventurer");
  // The summary's id is not taken over, but the nickname it lacks arrives as an empty text and
  // replaces the cached one. AccountStat is absent too, yet the cached record stays, with its
  // stage 12.
  LobbyMutationHelper::ApplyAccountWalletSummary(
      ReadRecord<AccountWalletObj>(R"({"id":"other","gemAmount":1,"ArenaProfile":{"tier":9}})"));
  EXPECT_EQ(wallet->id, "account-adventurer");
  EXPECT_EQ(wallet->nickname, "");
  EXPECT_EQ(wallet->gemAmount, 1);
  EXPECT_EQ(wallet->ArenaProfile->tier, 9);
  EXPECT_EQ(wallet->AccountStat->latestStageCleared, 12);
}

TEST_F(Rewards, APartialDojoRecordIsFilledFromTheCachedOne) {
  const auto holding = [](const char* json) { return ReadRecord<GymOwnerSessionObj>(json); };
  Cache::SetGymOwnerSessionList({holding(
      R"({"id":"h","status":"Pending","pendingEarning":9,"Gym":{"name":"Reeds","exp":5,"trainer":{"level":12,"isBoss":true,"parts":[{}]}}})")});
  // The reply has little more than the id. Its trainer's level of 0 counts as not given, so the
  // cached 12 stays.
  LobbyMutationHelper::ApplyDojoEarning(0, 0, 0, {}, holding(R"({"id":"h","Gym":{"trainer":{"level":0}}})"));
  // No cached record has this id and its dojo has no name, so the list must not gain it.
  Cache::UpsertGymOwnerSession(holding(R"({"id":"nameless","Gym":{"trainer":{}}})"));

  ASSERT_THAT(Ids(Cache::GetGymOwnerSessionList()), ElementsAre("h"));
  const GymOwnerSessionObj& merged = *Cache::GetGymOwnerSessionList()[0];
  EXPECT_EQ(merged.status, "Pending");
  // Unlike texts, these numbers are not filled in from the cached record: the 9 and the 5 both end
  // at 0.
  EXPECT_EQ(merged.pendingEarning + merged.Gym->exp, 0);
  EXPECT_EQ(merged.Gym->name, "Reeds");
  EXPECT_EQ(merged.Gym->trainer->level, 12);
  EXPECT_TRUE(merged.Gym->trainer->isBoss);
  EXPECT_EQ(merged.Gym->trainer->parts.size(), 1U);
}

}  // namespace
}  // namespace wendle
