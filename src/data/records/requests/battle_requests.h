// The bodies that start and end battles, take over a dojo and train a part.
#pragma once

#include <string>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

struct InitiateBattleRequestData {
  std::string accountWalletId;
  std::string stageId;
  std::string transactionId;  // filled in by the API client
  int multiplier = 0;
  RECORD_FIELDS(accountWalletId, stageId, transactionId, multiplier)
};
using InitiateBattleRequest = Request<InitiateBattleRequestData>;

struct InitiateArenaRequestData {
  std::string accountWalletId;
  std::string transactionId;  // filled in by the API client
  RECORD_FIELDS(accountWalletId, transactionId)
};
using InitiateArenaRequest = Request<InitiateArenaRequestData>;

struct ChallengeDojoRequestData {
  std::string accountWalletId;
  std::string gymId;
  std::string transactionId;  // filled in by the API client
  std::string ziboIds;
  RECORD_FIELDS(accountWalletId, gymId, transactionId, ziboIds)
};
using ChallengeDojoRequest = Request<ChallengeDojoRequestData>;

struct EndBattleRequestData {
  std::string accountWalletId;
  std::string battleSessionId;
  std::string battleData;  // the battle record as Base64 of its JSON; empty for a story stage
  int result = 0;          // 1 when the player won, else 0
  RECORD_FIELDS(accountWalletId, battleSessionId, battleData, result)
};
using EndBattleRequest = Request<EndBattleRequestData>;

using EndArenaRequestData = EndBattleRequestData;
using EndArenaRequest = Request<EndArenaRequestData>;
using EndChallengeRequestData = EndBattleRequestData;
using EndChallengeRequest = Request<EndChallengeRequestData>;

struct SetDojoMasterRequestData {
  std::string accountWalletId;
  std::string battleSessionId;
  std::string ziboId;
  RECORD_FIELDS(accountWalletId, battleSessionId, ziboId)
};
using SetDojoMasterRequest = Request<SetDojoMasterRequestData>;

struct InitiateTrainingRequestData {
  std::string accountWalletId;
  std::string ziboId;
  std::string partId;
  int shardAmount = 0;
  int gemAmount = 0;
  RECORD_FIELDS(accountWalletId, ziboId, partId, shardAmount, gemAmount)
};
using InitiateTrainingRequest = Request<InitiateTrainingRequestData>;

}  // namespace wendle
