// The calls that scout lands and explore their maps.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/account/account_item.h"
#include "data/records/replies/explore_replies.h"
#include "data/records/requests/explore_requests.h"

namespace wendle {

// Declares the scouting and exploring calls beside the slots that hold their replies. The calls
// are static and return nothing: a caller passes a callback with its request or wallet id, and
// reads the reply from a slot afterwards. Some calls share a slot, so what such a slot holds does
// not tell by itself which call filled it.
struct ExploreCalls {
  // Takes its callback first, unlike the calls below, which take it last.
  static void GetExploreSessions(const Callback& callback, const std::string& accountWalletId);
  static void CancelSession(const GenericScoutingRequest& request, const Callback& callback);

  // These three share `initiateScoutingResponse`.
  static void InitiateScouting(const InitiateScoutingRequest& request, const Callback& callback);
  static void InitiateSpeedScout(const GenericScoutingRequest& request, const Callback& callback);
  static void InitiateRescouting(const GenericScoutingRequest& request, const Callback& callback);

  // These two share `initiateMassScoutingResponse`.
  static void InitiateMassSpeedScout(const GenericMassScoutingRequest& request, const Callback& callback);
  static void InitiateMassRescouting(const GenericMassScoutingRequest& request, const Callback& callback);

  static void InitiateExplore(const InitiateExploreRequest& request, const Callback& callback);
  static void MoveExplore(const MoveExploreRequest& request, const Callback& callback);
  static void CampExplore(const GenericExploreRequest& request, const Callback& callback);
  static void HarvestExplore(const HarvestExploreRequest& request, const Callback& callback);

  Ref<GetExploreSessionsResponse> getExploreSessionsResponse;
  Ref<GenericResponse> cancelSessionResponse;
  // Read it in the callback, before another scouting, speed scout or rescouting replaces it.
  Ref<GenericScoutingResponse> initiateScoutingResponse;
  Ref<GenericResponse> initiateMassScoutingResponse;
  Ref<InitiateExploreResponse> initiateExploreResponse;
  Ref<MoveExploreResponse> moveExploreResponse;
  Ref<GenericExploreResponse> campExploreResponse;
  Ref<GenericItemResponse> harvestExploreResponse;
};

}  // namespace wendle
