#include <string>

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
  EXPECT_EQ(stat.zxpBoostStartDate, server.Realm().Now());
  EXPECT_EQ(tonic.quantity, held - 1);

  const AccountItemObj& energy = *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "energy-pack");
  EXPECT_THAT(Get("use-item?accountWalletId={id}&quantity=1&id=" + energy.id), IsRefused("cannot be used"));
}

}  // namespace
}  // namespace wendle
