// What the four kinds of battle share: their session, their end and the experience they give.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/ref.h"
#include "data/records/battle/battle_session.h"
#include "data/records/creature/zibo.h"
#include "data/records/enums/battle_enums.h"
#include "data/records/requests/battle_requests.h"
#include "data/records/team/team_setup.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/world.h"

namespace wendle::devserver {

inline constexpr int DEFAULT_BATTLE_SECONDS = 20 * 60;

const TeamSetupObj& RequireFightingTeam(const Account& account, const Ref<TeamSetupObj>& team);
void RequireBadges(const Realm& realm, const Account& account, int count);
void TakeBadges(const Realm& realm, Account& account, int count);

// A player fights one battle at a time: one that was never ended is forfeited, with whatever its start cost.
Battle& StartBattle(Realm& realm, Account& account, BattleType type, std::string targetId, const TeamSetupObj& team,
                    int seconds = DEFAULT_BATTLE_SECONDS);
Ref<BattleSessionObj> SessionView(const Battle& battle);

// Records the result and lets `settle` pay it out and make the reply's data, once: a report that arrives again gets
// the same data. A victory that is reported long after the deadline is a defeat.
Json EndBattle(Realm& realm, Account& account, BattleType type, const EndBattleRequestData& report,
               const std::function<Json(Battle&)>& settle);

void GainExperience(const World& world, Zibo& zibo, int experience);
// Gives each of the battle's creatures its ZXP, up to the cap; a defeat gives none.
std::vector<ZxpInfoObj> GainZxp(const Realm& realm, const Account& account, const Battle& battle);

}  // namespace wendle::devserver
