// Fills an empty state from the world's players, with a past that is dated from the moment it is made.
#pragma once

#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

void Populate(Realm& realm);

// One more player who has done nothing yet.
Account& CreateAccount(Realm& realm);

}  // namespace wendle::devserver
