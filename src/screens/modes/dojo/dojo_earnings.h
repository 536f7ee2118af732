// The dojos that the player holds, which the account does not carry, as an action that may leave one reloads them.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/ref.h"
#include "lobby/requests/action_round.h"

namespace wendle {

// The holdings that still run, which the account does not carry, as a list that an action touches: the session
// cache's copy, and the server's, which is put in the cache as it comes.
ActionPlan::ShownList HeldDojosShown(const Tracked& owner);

}  // namespace wendle
