// The bodies that scout and explore lands.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

struct InitiateScoutingRequestData {
  std::string accountWalletId;
  std::string ziboId;
  RECORD_FIELDS(accountWalletId, ziboId)
};
using InitiateScoutingRequest = Request<InitiateScoutingRequestData>;

struct GenericScoutingRequestData {
  std::string accountWalletId;
  std::string scoutSessionId;
  RECORD_FIELDS(accountWalletId, scoutSessionId)
};
using GenericScoutingRequest = Request<GenericScoutingRequestData>;

struct GenericMassScoutingRequestData {
  std::string accountWalletId;
  std::vector<std::string> scoutSessionIds;
  RECORD_FIELDS(accountWalletId, scoutSessionIds)
};
using GenericMassScoutingRequest = Request<GenericMassScoutingRequestData>;

struct InitiateExploreRequestData {
  std::string accountWalletId;
  std::string scoutSessionId;
  int useHonorPlates = 0;  // 0 or 1
  RECORD_FIELDS(accountWalletId, scoutSessionId, useHonorPlates)
};
using InitiateExploreRequest = Request<InitiateExploreRequestData>;

struct MoveExploreRequestData {
  std::string accountWalletId;
  std::string exploreSessionId;
  int xPos = 0;
  int yPos = 0;
  RECORD_FIELDS(accountWalletId, exploreSessionId, xPos, yPos)
};
using MoveExploreRequest = Request<MoveExploreRequestData>;

struct GenericExploreRequestData {
  std::string accountWalletId;
  std::string exploreSessionId;
  RECORD_FIELDS(accountWalletId, exploreSessionId)
};
using GenericExploreRequest = Request<GenericExploreRequestData>;

struct HarvestExploreRequestData {
  std::string accountWalletId;
  std::string exploreSessionId;
  RECORD_FIELDS(accountWalletId, exploreSessionId)
};
using HarvestExploreRequest = Request<HarvestExploreRequestData>;

}  // namespace wendle
