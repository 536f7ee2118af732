// The weekly gift, which is claimed in the web store and arrives as mail.
#pragma once

#include "data/records/progression/freebies.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

inline constexpr int FREEBIE_SHARDS = 5000;
inline constexpr int FREEBIE_GEMS = 25;

WeeklyFreebieObj FreebieOf(const Realm& realm, const Account& account);
void ClaimFreebie(Realm& realm, Account& account);

}  // namespace wendle::devserver
