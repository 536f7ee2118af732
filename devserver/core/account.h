// One player: the account as the client knows it, and what only the server keeps about it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/lists.h"
#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_wallet.h"
#include "data/records/battle/battle_session.h"
#include "data/records/creature/zibo.h"
#include "data/records/enums/battle_enums.h"
#include "data/records/explore/scout_session.h"
#include "data/records/team/team_setup.h"

namespace wendle::devserver {

// A change of arena points, with the two teams as their slot texts stood.
struct ArenaEntry : ArenaPointAuditMiniObj {
  std::string attackerId;
  std::string defenderId;
  Ref<TeamSetupObj> offTeam;
  Ref<TeamSetupObj> defTeam;
  RECORD_FIELDS_AFTER(ArenaPointAuditMiniObj, attackerId, defenderId, offTeam, defTeam)
};

struct Battle : BattleSessionObj {
  BattleType type = BattleType::WildHunt;
  std::string targetId;  // The stage, defender, dojo or raid.
  // What the end was answered with, for a report that arrives again.
  Json outcome;
  RECORD_FIELDS_AFTER(BattleSessionObj, type, targetId, outcome)
};

struct RememberedReply {
  std::string requestId;
  Json data;
  RECORD_FIELDS(requestId, data)
};

// A scouting session, with the land that it will have found once its time is up.
struct Scouting : ScoutSessionObj {
  std::string foundLand;
  RECORD_FIELDS_AFTER(ScoutSessionObj, foundLand)
};

// `accountZibos` holds the enlisted creatures and the unlocked starters. Items and teams are stored bare; the views
// attach item kinds, creatures and equipment.
struct Account : AccountWalletObj {
  std::vector<Ref<Zibo>> reserveZibos;
  std::vector<std::string> delegatedZiboIds;
  bool isRival = false;      // Played by nobody, and nobody can sign in as one.
  bool isBystander = false;  // Seen on the boards alone: nobody fights, trades with or signs in as one.
  std::string accountToken;
  std::string launcherToken;
  std::int64_t countedDay = 0;  // The UTC day that the daily and weekly counters are about.
  std::int64_t freebieWeek = 0;
  Ref<Battle> battle;  // The last one started.
  std::vector<ArenaEntry> arenaHistory;
  std::vector<RememberedReply> raidReplies;
  std::vector<Ref<Scouting>> scoutings;
  std::int64_t gemQuestsEnrolled = 0;  // The UTC day of the first look at the campaign; 0 before it.
  std::vector<std::string> gemQuestsClaimed;
  RECORD_FIELDS_AFTER(AccountWalletObj, reserveZibos, delegatedZiboIds, isRival, isBystander, accountToken,
                      launcherToken, countedDay, freebieWeek, battle, arenaHistory, raidReplies, scoutings,
                      gemQuestsEnrolled, gemQuestsClaimed)

  std::vector<Ref<Zibo>> AllZibos() const;
  Ref<Zibo> FindZibo(std::string_view ziboId) const { return FindById(AllZibos(), ziboId); }
  Ref<TeamSetupObj> DefaultTeam() const { return FindById(accountTeams, accountWalletDefaultTeamId); }
  Ref<TeamSetupObj> DefenceTeam() const { return FindById(accountTeams, ArenaProfile->arenaProfileDefTeamId); }
  // The team's enlisted creatures; a team can fight when all three are.
  std::vector<Ref<Zibo>> ZibosOf(std::string_view ziboIds) const;
  bool CanFight(const Ref<TeamSetupObj>& team) const;
  // Somebody plays it: neither a rival nor a bystander.
  bool IsPlayed() const { return !isRival && !isBystander; }
};

}  // namespace wendle::devserver
