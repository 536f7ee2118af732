// An account's counters, and their new start with every day and week.
#pragma once

#include <string_view>

#include "base/numbers.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

// Adds to the daily, weekly and season counter of a name, such as "WildHuntWon".
void Tally(Account& account, std::string_view name, int amount = 1);

// Brings the counters, the blessing and the day's ZXP up to today.
void RollOver(const Realm& realm, Account& account);
void CountLogin(const Realm& realm, Account& account);

void AddDojoPoints(Account& account, int points);
void AddHunterPoints(const Realm& realm, Account& account, int points);

inline void Increase(int& counter, int amount = 1) { counter = SaturatingAdd(counter, amount); }

}  // namespace wendle::devserver
