/*
 * Sends the requests for scouting and exploring, each through an entry that ties a server path to
 * the `APIHelper` field for its reply. The methods pass the request and callback on unchanged.
 * Several entries share a reply field, so a reply is best read in the callback of its own call,
 * before another of the group replaces it.
 */
#include "api/features/explore_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

constexpr Endpoint GET_EXPLORE_SESSIONS{"get-explore-sessions", &APIHelper::getExploreSessionsResponse, READ};
constexpr Endpoint CANCEL_SESSION{"cancel-session", &APIHelper::cancelSessionResponse};
// Scouting, speed scouting and rescouting write the same field, and nothing in the field tells
// which call filled it last.
constexpr Endpoint INITIATE_SCOUTING{"initiate-scouting", &APIHelper::initiateScoutingResponse};
constexpr Endpoint INITIATE_SPEED_SCOUT{"initiate-speed-scout", &APIHelper::initiateScoutingResponse};
constexpr Endpoint INITIATE_RESCOUTING{"initiate-rescouting", &APIHelper::initiateScoutingResponse};
// The two mass calls share a field as well, apart from that of the single ones, so a mass reply
// does not replace a single one.
constexpr Endpoint INITIATE_MASS_SPEED_SCOUT{"initiate-mass-speed-scout", &APIHelper::initiateMassScoutingResponse};
constexpr Endpoint INITIATE_MASS_RESCOUTING{"initiate-mass-rescouting", &APIHelper::initiateMassScoutingResponse};
constexpr Endpoint INITIATE_EXPLORE{"initiate-explore", &APIHelper::initiateExploreResponse};
// A step sent again would be another step: the monster that the first one met would be fought.
constexpr Endpoint MOVE_EXPLORE{"move-explore", &APIHelper::moveExploreResponse, SPENDS};
constexpr Endpoint CAMP_EXPLORE{"camp-explore", &APIHelper::campExploreResponse};
constexpr Endpoint HARVEST_EXPLORE{"harvest-explore", &APIHelper::harvestExploreResponse};

}  // namespace

// The callback comes first here, unlike in the other methods.
void ExploreCalls::GetExploreSessions(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_EXPLORE_SESSIONS, {{"accountWalletId", accountWalletId}}, callback);
}

// Cancelling, speed scouting and rescouting take the same request type. Only the method chosen
// decides what happens to the session, and the compiler can't catch a mix-up.
void ExploreCalls::CancelSession(const GenericScoutingRequest& request, const Callback& callback) {
  Post(CANCEL_SESSION, request, callback);
}

void ExploreCalls::InitiateScouting(const InitiateScoutingRequest& request, const Callback& callback) {
  Post(INITIATE_SCOUTING, request, callback);
}

void ExploreCalls::InitiateSpeedScout(const GenericScoutingRequest& request, const Callback& callback) {
  Post(INITIATE_SPEED_SCOUT, request, callback);
}

void ExploreCalls::InitiateRescouting(const GenericScoutingRequest& request, const Callback& callback) {
  Post(INITIATE_RESCOUTING, request, callback);
}

void ExploreCalls::InitiateMassSpeedScout(const GenericMassScoutingRequest& request, const Callback& callback) {
  Post(INITIATE_MASS_SPEED_SCOUT, request, callback);
}

void ExploreCalls::InitiateMassRescouting(const GenericMassScoutingRequest& request, const Callback& callback) {
  Post(INITIATE_MASS_RESCOUTING, request, callback);
}

void ExploreCalls::InitiateExplore(const InitiateExploreRequest& request, const Callback& callback) {
  Post(INITIATE_EXPLORE, request, callback);
}

// Each call is one step, and its entry carries the `SPENDS` option that the other explore posts
// lack. Keep it if the entry is changed.
void ExploreCalls::MoveExplore(const MoveExploreRequest& request, const Callback& callback) {
  Post(MOVE_EXPLORE, request, callback);
}

// Takes the generic explore request, whereas starting, moving and harvesting each have a request
// type of their own.
void ExploreCalls::CampExplore(const GenericExploreRequest& request, const Callback& callback) {
  Post(CAMP_EXPLORE, request, callback);
}

void ExploreCalls::HarvestExplore(const HarvestExploreRequest& request, const Callback& callback) {
  Post(HARVEST_EXPLORE, request, callback);
}

}  // namespace wendle
