// Arena points: who meets whom, what a battle moves and the history that it leaves.
#pragma once

#include <cstdint>
#include <string>

#include "data/records/battle/battle_session.h"
#include "data/records/team/team_setup.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

struct ArenaMatch {
  Account& attacker;
  Account& defender;
  std::string battleId;
  TeamSetupObj offTeam;
  TeamSetupObj defTeam;
  std::int64_t playedAt = 0;  // When a match of the world's past was played; 0 for one played now.
};

struct ArenaAudits {
  ArenaPointAuditMiniObj attacker;
  ArenaPointAuditMiniObj defender;
};

// One of the few players nearest in points who have a defence team; refused when there is none.
Account& FindOpponent(Realm& realm, const Account& attacker);

// The attacker stakes points at the start, so leaving a battle costs as much as losing it.
ArenaAudits OpenMatch(Realm& realm, const ArenaMatch& match);
ArenaAudits CloseMatch(Realm& realm, const ArenaMatch& match, bool attackerWon);

}  // namespace wendle::devserver
