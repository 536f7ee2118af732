// What a dojo paid out, in the reward popup: shards, dojo points and honor cores, in that order.
#pragma once

namespace wendle {

class ObtainedController;
struct CollectGymEarningResponseData;

// Without `evenWhenEmpty`, a payout of nothing shows no popup.
void ShowDojoEarnings(ObtainedController& popup, const CollectGymEarningResponseData& earned, bool evenWhenEmpty);

}  // namespace wendle
