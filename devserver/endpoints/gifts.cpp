// The daily blessing and the weekly freebie.
#include <algorithm>
#include <cstdint>

#include "data/records/replies/account_replies.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/freebie.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// A day's shards are this base plus SHARDS_PER_STREAK_DAY for each streak day, counted up to
// LONGEST_PAID_STREAK.
constexpr int BLESSING_SHARDS = 500;
constexpr int SHARDS_PER_STREAK_DAY = 100;
constexpr int LONGEST_PAID_STREAK = 15;
constexpr int BLESSING_BADGES = 3;

// Adds a day to the streak, so it must run after the shards are worked out from the old one. The
// dates are written to both the blessing status and the account's statistics, and the two must
// agree.
void MarkBlessed(const Realm& realm, Account& account) {
  // The start of the next day, not 24 hours from now: if Today() is 10, this is 11 * MS_PER_DAY.
  const std::int64_t tomorrow = (realm.Today() + 1) * MS_PER_DAY;
  *account.blessingStatus = {.streak = account.blessingStatus->streak + 1,
                             .lastActivated = realm.Now(),
                             .currentlyActivated = true,
                             .lastBlessingDate = realm.Now(),
                             .nextBlessingDate = tomorrow};
  account.AccountStat->lastBlessingDate = realm.Now();
  account.AccountStat->nextBlessingDate = tomorrow;
  Increase(account.AccountStat->blessingCount);
}

Response ReceiveBlessing(Call& call) {
  Realm& realm = call.Realm();
  Account& account = call.CallerIn("id");
  Require(account.blessingStatus->blessingAvailable, "You have already been blessed today.");
  Grant grant(realm, account);
  // The streak before today's blessing counts: 0 pays 500, 3 pays 800, and 15 or more pays 2000.
  grant.Shards(BLESSING_SHARDS + SHARDS_PER_STREAK_DAY * std::min(account.blessingStatus->streak, LONGEST_PAID_STREAK));
  grant.Item(realm.world.ItemOfType(EnumName(ItemBaseType::AuthBadge)), BLESSING_BADGES);
  MarkBlessed(realm, account);

  ReceiveBlessingResponseData data{
      MakeRef<ShardAuditObj>(ShardAuditObj{"Add", grant.Receipt().shardObtained, "Blessing"})};
  // Each entry carries the amount gained, while its view is made from the account's stack, found
  // by the id in the receipt.
  for (const auto& gain : grant.Receipt().obtainedItems) {
    const auto stack = ItemView(realm.world, *FindById(account.accountItems, gain->id));
    data.accountItemAuditList.push_back({"Add", gain->quantity, "Blessing", stack});
  }
  return SuccessWith(data);
}

// The caller's one freebie, wrapped in a list.
Response GetEligibleFreebies(Call& call) {
  return Success(Json::Object({{"freebies", Json::Array({Wire(FreebieOf(call.Realm(), call.Caller()))})}}));
}

}  // namespace

Routes GiftRoutes() {
  return {
      {Method::Get, "receive-blessing", ReceiveBlessing},
      {Method::Get, "get-eligible-freebies", GetEligibleFreebies},
  };
}

}  // namespace wendle::devserver
