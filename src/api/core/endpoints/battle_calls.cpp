/*
 * Starts and ends story, arena and dojo battles, which are tied together by one transaction id
 * held in SignInState. A start sends the pending id, if there is one, and stores the id that its
 * reply brings; the answer to an end removes it. The three kinds of battle share that one slot, so
 * a start of one kind also sends an id left behind by another.
 */
#include "api/core/endpoints/battle_calls.h"

#include "api/core/calls/endpoint.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

// The request is taken by value, so the id goes into a copy and the caller's request is not
// touched. With no pending id, the request keeps the `transactionId` it came with.
template <class StartRequest>
StartRequest WithPendingTransaction(StartRequest request) {
  if (const auto pending = SignInState::GetTransactionId(); !pending.empty()) request.data.transactionId = pending;
  return request;
}

// An empty answer is not tried again, because the server may have started the battle and charged for it.
template <class Response>
Ref<Response> ReadStart(std::string_view body) {
  const auto reply = ReadRecord<Response>(body);
  // The wrapping by ExceptionMessage matters: it makes ClientFailureOf see an answer that could
  // not be read, and not a plain refusal. The result is never null, which KeepTransaction relies
  // on when it dereferences the reply.
  return reply ? reply : Failure<Response>(ExceptionMessage(EMPTY_REPLY));
}

// A reply without data, or with an empty id, leaves the stored id alone. A start that is refused
// without data thus does not lose the id of an earlier battle that was never ended.
template <class Response>
void KeepTransaction(const Ref<Response>& reply) {
  if (reply->data && !reply->data->transactionId.empty()) SignInState::SetTransactionId(reply->data->transactionId);
}

// Any answer that can be read closes the transaction.
template <class Response>
void CloseTransaction(const Ref<Response>& /*reply*/) {
  // The reply is not looked at, so a refused end drops the id as well, and the next start finds
  // none pending.
  SignInState::RemoveTransactionId();
}

// A story battle takes energy and an arena battle a badge, each time that it starts. A dojo refuses a second
// challenge for a while, so that one may be sent again.
constexpr Endpoint INITIATE_BATTLE{"initiate-battle",
                                   &APIHelper::initiateBattleResponse,
                                   SPENDS,
                                   ReadStart<InitiateBattleResponse>,
                                   Failure<InitiateBattleResponse>,
                                   KeepTransaction<InitiateBattleResponse>};
// `retriesLostReply` is off because a second send after a lost reply could take a second badge.
constexpr Endpoint INITIATE_ARENA{"initiate-arena",
                                  &APIHelper::initiateArenaResponse,
                                  {.retriesLostReply = false, .rewritesClassKey = true},
                                  ReadStart<InitiateArenaResponse>,
                                  Failure<InitiateArenaResponse>,
                                  KeepTransaction<InitiateArenaResponse>};
constexpr Endpoint CHALLENGE_DOJO{"challenge-dojo",
                                  &APIHelper::challengeDojoResponse,
                                  CREATURES,
                                  ReadStart<ChallengeDojoResponse>,
                                  Failure<ChallengeDojoResponse>,
                                  KeepTransaction<ChallengeDojoResponse>};
constexpr Endpoint END_BATTLE{"end-battle",
                              &APIHelper::endBattleResponse,
                              ENCRYPTED,
                              ReadRecord<EndBattleResponse>,
                              Failure<EndBattleResponse>,
                              CloseTransaction<EndBattleResponse>};
constexpr Endpoint END_ARENA{"end-arena",
                             &APIHelper::endArenaResponse,
                             ENCRYPTED,
                             ReadRecord<EndArenaResponse>,
                             Failure<EndArenaResponse>,
                             CloseTransaction<EndArenaResponse>};
constexpr Endpoint END_CHALLENGE{"end-challenge",
                                 &APIHelper::endChallengeResponse,
                                 ENCRYPTED,
                                 ReadRecord<EndChallengeResponse>,
                                 Failure<EndChallengeResponse>,
                                 CloseTransaction<EndChallengeResponse>};

}  // namespace

// If a start brings back the id "T1" and no end is answered, the next start of any kind sends "T1"
// again. Once an end has been answered, the next start adds no id. The other two starts work the
// same way.
void BattleCalls::InitiateBattle(const InitiateBattleRequest& request, const Callback& callback) {
  Post(INITIATE_BATTLE, WithPendingTransaction(request), callback);
}

void BattleCalls::InitiateArena(const InitiateArenaRequest& request, const Callback& callback) {
  Post(INITIATE_ARENA, WithPendingTransaction(request), callback);
}

void BattleCalls::ChallengeDojo(const ChallengeDojoRequest& request, const Callback& callback) {
  Post(CHALLENGE_DOJO, WithPendingTransaction(request), callback);
}

// Unlike a start, an end does not look up the pending id: the request goes out as the caller
// filled it in. The same holds for the arena and dojo ends.
void BattleCalls::EndBattle(const EndBattleRequest& request, const Callback& callback) {
  Post(END_BATTLE, request, callback);
}

void BattleCalls::EndArena(const EndArenaRequest& request, const Callback& callback) {
  Post(END_ARENA, request, callback);
}

void BattleCalls::EndChallenge(const EndChallengeRequest& request, const Callback& callback) {
  Post(END_CHALLENGE, request, callback);
}

}  // namespace wendle
