// What the client holds of the parts of an account that a change touches, written so that two can be compared.
#pragma once

#include <string>

#include "data/records/account/account_wallet.h"
#include "lobby/screens/lobby_ui_scope.h"

namespace wendle {

// The account as the session cache holds it now, its lists included. The items are copies, so that a later change
// to the cache leaves them as they were.
Ref<AccountWalletObj> HeldAccount();

// The touched parts of an account, in an order of their own, and without what a load and a patch write differently:
// two accounts that agree on those parts give the same text. Parts that the account does not carry (scouting sessions,
// maps, quest lists) give nothing.
std::string TouchedState(const AccountWalletObj& account, LobbyUiScope touches);

// What the account gained from one to the other, in the shape of a reply's rewards: gems, shards, dojo points, valor,
// season points, profile icons, and each kind of item by the amount by which what is not on sale of it grew.
Ref<GenericItemResponseData> Gains(const AccountWalletObj& before, const AccountWalletObj& after);

}  // namespace wendle
