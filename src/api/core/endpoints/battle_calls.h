// The calls that start and end story, arena and dojo battles.
#pragma once

#include "base/callback.h"
#include "data/records/replies/battle_replies.h"
#include "data/records/requests/battle_requests.h"

namespace wendle {

struct BattleCalls {
  // A start sends the transaction id of a battle that was never ended, and keeps the one that comes back.
  static void InitiateBattle(const InitiateBattleRequest& request, const Callback& callback);
  static void InitiateArena(const InitiateArenaRequest& request, const Callback& callback);
  static void ChallengeDojo(const ChallengeDojoRequest& request, const Callback& callback);

  // An end is sent encrypted, and any answer closes the transaction.
  static void EndBattle(const EndBattleRequest& request, const Callback& callback);
  static void EndArena(const EndArenaRequest& request, const Callback& callback);
  static void EndChallenge(const EndChallengeRequest& request, const Callback& callback);

  Ref<InitiateBattleResponse> initiateBattleResponse;
  Ref<InitiateArenaResponse> initiateArenaResponse;
  Ref<ChallengeDojoResponse> challengeDojoResponse;
  Ref<EndBattleResponse> endBattleResponse;
  Ref<EndArenaResponse> endArenaResponse;
  Ref<EndChallengeResponse> endChallengeResponse;
};

}  // namespace wendle
