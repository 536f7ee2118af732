// Who holds which dojo, and what a holding earns.
#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/dojo/gym.h"
#include "data/records/team/team_setup.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/state.h"

namespace wendle::devserver {

inline constexpr size_t MAX_HELD_DOJOS = 3;

struct Earnings {
  int shards = 0;
  int dojoPoints = 0;
  int honorCores = 0;
};

std::vector<Ref<Holding>> HoldingsOf(const Realm& realm, const Account& account);
std::vector<Ref<Holding>> RunningHoldingsOf(const Realm& realm, const Account& account);
bool IsTrainer(const Realm& realm, const Account& account, std::string_view ziboId);

// Ends the dojo's running holding and puts the creature of a team slot in charge, as it is equipped now.
Holding& Occupy(Realm& realm, GymObj& gym, const Account& account, const TeamSetupObj& team, size_t slot);
// A dojo never stands empty: a rival whose strength suits its level moves in.
void HandToRival(Realm& realm, GymObj& gym);

// Earnings grow by the whole hour, for a day at most.
Earnings PendingEarnings(const Realm& realm, const Holding& holding);
// Pays them, and forgets a holding that is over.
Earnings Collect(Realm& realm, Account& account, const Ref<Holding>& holding);

Ref<GymObj> GymView(const Realm& realm, const GymObj& gym);
Ref<GymOwnerSessionObj> HoldingView(const Realm& realm, const Holding& holding);

}  // namespace wendle::devserver
