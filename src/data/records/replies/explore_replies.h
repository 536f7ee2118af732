// The replies of scouting and exploration.
#pragma once

#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"
#include "data/records/explore/scout_session.h"

namespace wendle {

using GenericScoutingResponse = DataReply<ScoutSessionObj>;
using GenericExploreResponse = DataReply<ExploreSessionObj>;
using GetExploreSessionsResponse = ListReply<ScoutSessionObj>;

struct InitiateExploreResponseData {
  Ref<ScoutSessionObj> scoutSession;
  RECORD_FIELDS(scoutSession)
};
using InitiateExploreResponse = DataReply<InitiateExploreResponseData>;

struct InitiateScoutingResponseData {
  Ref<ScoutSessionObj> scoutSession;
  RECORD_FIELDS(scoutSession)
};
using InitiateScoutingResponse = DataReply<InitiateScoutingResponseData>;

struct MoveExploreResponseData {
  Ref<ExploreSessionObj> exploreSession;
  std::vector<Ref<ExploreMapNodeObj>> nodesExplored;
  RECORD_FIELDS(exploreSession, nodesExplored)
};
using MoveExploreResponse = DataReply<MoveExploreResponseData>;

}  // namespace wendle
