// What a dojo paid out, in the reward popup under "Dojo Earning Collected": shards, dojo points and honor cores, in
// that order. The lobby's own collection and the dojo screens show it alike.
#pragma once

#include "base/ref.h"

namespace wendle {

class ObtainedController;
struct CollectGymEarningResponseData;
struct GenericItemResponseData;

// Without `evenWhenEmpty`, a payout of nothing shows no popup.
void ShowDojoEarnings(ObtainedController& popup, const CollectGymEarningResponseData& earned, bool evenWhenEmpty);
// Likewise what the account gained, as a reload shows it after a payout whose reply was uncertain.
void ShowDojoGains(ObtainedController& popup, const Ref<GenericItemResponseData>& gained, bool evenWhenEmpty);

}  // namespace wendle
