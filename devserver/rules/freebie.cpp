/*
 * Works out this week's gift from the week last saved on the account and sends it as mail, so no
 * balance changes here.
 */
#include "devserver/rules/freebie.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "base/record_json.h"
#include "data/records/progression/progression.h"
#include "devserver/core/refusal.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {

WeeklyFreebieObj FreebieOf(const Realm& realm, const Account& account) {
  const std::int64_t week = Realm::WeekOf(realm.Today());
  const std::vector<ProgressionRewardBundleObj> rewards{{"currency", "Shard", FREEBIE_SHARDS},
                                                        {"currency", "RainbowGem", FREEBIE_GEMS}};
  // Tests for "at least", so a clock set back does not reopen the gift: with 10 saved, weeks 9 and
  // 10 count as claimed and week 11 is open.
  const bool claimed = account.freebieWeek >= week;
  return {.freebieId = fmt::format("freebie-{}", week),
          .rewardBundle = WriteRecord(rewards),
          .isClaimable = !claimed,
          .claimed = claimed};
}

void ClaimFreebie(Realm& realm, Account& account) {
  Require(FreebieOf(realm, account).IsClaimable(), "You have already claimed this week's freebie.");
  // This saved week is what makes a second claim in the same week fail the check above.
  account.freebieWeek = Realm::WeekOf(realm.Today());
  SendMail(realm, account,
           {.sender = "Wendle Store",
            .subject = "Your weekly freebie",
            .body = "Thank you for dropping by. There will be another one on Monday.",
            .rewardShard = FREEBIE_SHARDS,
            .rewardGem = FREEBIE_GEMS});
}

}  // namespace wendle::devserver
