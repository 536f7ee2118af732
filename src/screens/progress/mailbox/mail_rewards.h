// Shows in the reward popup what collected mail has paid. Without a reward, the popup stays closed.
#pragma once

#include "base/ref.h"
#include "lobby/requests/touched_state.h"

namespace wendle {

class ObtainedController;
struct AccountMailObj;
struct GenericItemResponseData;

// What collecting the message gives: its gems, shards and items.
Yield YieldOf(const AccountMailObj& mail);

// Of one message: up to three entries side by side. An item that the catalogue does not know is left out.
void DisplayMailReward(ObtainedController& popup, const Ref<GenericItemResponseData>& reward);
// Of all messages: the scrolling list.
void DisplayAllMailRewards(ObtainedController& popup, const Ref<GenericItemResponseData>& reward);

}  // namespace wendle
