// What a dojo paid out, in the reward popup: shards, dojo points and honor cores, in that order. And the dojos that the
// player holds, which the account does not carry, as an action that may leave one reloads them.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/ref.h"
#include "lobby/requests/action_round.h"

namespace wendle {

class ObtainedController;
struct CollectGymEarningResponseData;
struct GenericItemResponseData;

// Without `evenWhenEmpty`, a payout of nothing shows no popup.
void ShowDojoEarnings(ObtainedController& popup, const CollectGymEarningResponseData& earned, bool evenWhenEmpty);
// Likewise what the account gained, as a reload shows it after a payout whose reply was uncertain.
void ShowDojoGains(ObtainedController& popup, const Ref<GenericItemResponseData>& gained, bool evenWhenEmpty);

// The holdings that still run, which the account does not carry, as a list that an action touches: the session
// cache's copy, and the server's, which is put in the cache as it comes.
ActionPlan::ShownList HeldDojosShown(const Tracked& owner);

}  // namespace wendle
