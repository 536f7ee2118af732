// Puts what the server answered to the start of a battle where the battle scene looks for it.
#pragma once

#include "data/records/replies/battle_replies.h"

namespace wendle {

void HandOverWildHunt(const InitiateBattleResponseData& start);
void HandOverArena(const InitiateArenaResponseData& start);
void HandOverDojo(const ChallengeDojoResponseData& start);

}  // namespace wendle
