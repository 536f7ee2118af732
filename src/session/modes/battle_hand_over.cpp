/*
 * Copies a start reply into the session, one function per kind of battle, setting the battle type
 * first and then only the values that this kind brings.
 */
#include "session/modes/battle_hand_over.h"

#include "data/catalogue/zibo_database_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {

void HandOverWildHunt(const InitiateBattleResponseData& start) {
  ZiboSessionHelper::SetWildHunt();
  ZiboSessionHelper::SetBattleSession(start.battleSession);
}

void HandOverArena(const InitiateArenaResponseData& start) {
  ZiboSessionHelper::SetArena();
  ZiboSessionHelper::SetBattleSession(start.battleSession);
  ZiboSessionHelper::SetOffArenaProfile(start.offTeamPlayer);
  ZiboSessionHelper::SetDefArenaProfile(start.defTeamPlayer);
  ZiboSessionHelper::SetModes(start.modes);
}

void HandOverDojo(const ChallengeDojoResponseData& start) {
  ZiboSessionHelper::SetDojo();
  ZiboSessionHelper::SetBattleSession(start.battleSession);
  // The gym passes through FetchDatabase before it becomes the training gym, so whoever reads it
  // there gets it after this call.
  ZiboDatabaseHelper::FetchDatabase(std::vector{start.gym});
  ZiboSessionHelper::SetTrainingGym(start.gym);
  ZiboSessionHelper::SetDojoOffTeam(start.offTeam);
  ZiboSessionHelper::SetModes(start.modes);
}

}  // namespace wendle
