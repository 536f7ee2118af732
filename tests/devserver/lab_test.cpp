/*
 * Uses up items through the use-item request and compares the reply, the account's stats and the
 * stack that was drawn on. The stacks and stats are held by reference, so they show the state
 * after each request, while the count held before is copied first.
 */
#include <string>
#include <utility>

#include "base/json.h"
#include "data/records/account/account_item.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using Lab = ServerFixture;

TEST_F(Lab, ATonicBoostsFromNowAndIsUsedUp) {
  devserver::Account& account = SignIn("veteran");
  const AccountItemObj& tonic =
      *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "grand-zxp-tonic");
  const int held = tonic.quantity;
  const std::string use = "use-item?accountWalletId={id}&id=" + tonic.id;
  EXPECT_THAT(Get(use + "&quantity=2"), IsRefused("One at a time"));
  ASSERT_THAT(Get(use + "&quantity=1"), Succeeds());
  const AccountStatObj& stat = *account.AccountStat;
  EXPECT_EQ(stat.zxpMultiplier, 1.0f);
  EXPECT_EQ(stat.zxpBoostEndDate - stat.zxpBoostStartDate, 24 * 3'600'000LL);
  // Exact equality holds only while the server's clock reads the same here as when the request was
  // handled.
  EXPECT_EQ(stat.zxpBoostStartDate, server.Realm().Now());
  // Two requests were sent but one tonic is gone, so the refused one took nothing.
  EXPECT_EQ(tonic.quantity, held - 1);

  const AccountItemObj& charm =
      *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "authority-charm");
  ASSERT_THAT(Get("use-item?accountWalletId={id}&quantity=1&id=" + charm.id), Succeeds());
  EXPECT_EQ(stat.autoBattleEnabled, 1);
}

TEST_F(Lab, AnEnergyPackGivesBackNoMoreThanWasSpent) {
  devserver::Account& account = SignIn("veteran");
  const AccountItemObj& pack = *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "energy-pack");
  const std::string use = "use-item?accountWalletId={id}&quantity=1&id=" + pack.id;
  // A pack restores the smaller of 10 and what was spent: 25 drops to 15, 4 drops to 0, and at 0
  // the use still succeeds but restores nothing.
  for (const auto& [used, restored] : {std::pair{25, 10}, std::pair{4, 4}, std::pair{0, 0}}) {
    account.AccountStat->dailyEnergyCount = used;
    const Json reply = Get(use);
    ASSERT_THAT(reply, Succeeds());
    EXPECT_EQ(reply["data"]["energyObtained"].AsInt(), restored) << used;
    EXPECT_EQ(account.AccountStat->dailyEnergyCount, used - restored);
  }
}

TEST_F(Lab, ChestsOpenUpToFiveHundredAtOnceIntoCores) {
  devserver::Account& account = SignIn("veteran");
  const AccountItemObj& chests = *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "primal-chest");
  const int held = chests.quantity;
  const std::string open = "use-item?accountWalletId={id}&id=" + chests.id + "&quantity=";
  // 501 and 0 lie just outside the range on either side; the final count shows that neither
  // refusal opened a chest.
  EXPECT_THAT(Get(open + "501"), IsRefused("between 1 and 500"));
  EXPECT_THAT(Get(open + "0"), IsRefused("between 1 and 500"));
  const Json reply = Get(open + "3");
  ASSERT_THAT(reply, Succeeds());
  EXPECT_EQ(reply["data"]["obtainedItems"].Items().size(), 3u);
  EXPECT_EQ(chests.quantity, held - 3);
}

}  // namespace
}  // namespace wendle
