/*
 * Sends the requests about saved teams, each through an endpoint entry that pairs a server path
 * with the `APIHelper` field for the reply. The methods hold no logic of their own: each hands its
 * entry, the request and the callback to `Post`, or to `Get` for the list. How a call may be
 * repeated is therefore decided in the entries, not in the methods.
 */
#include "api/core/endpoints/team_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

// A repeat would make a second team.
constexpr Endpoint CREATE_TEAM{"create-team", &APIHelper::createTeamResponse, REPEAT_CHANGES_AGAIN};
// These entries leave out the repeat option that creating and reordering carry, so a new call
// whose second run would change the teams again must not be modelled on them.
constexpr Endpoint UPDATE_TEAM{"update-team", &APIHelper::updateTeamResponse};
constexpr Endpoint SET_DEFAULT_TEAM{"set-default-team", &APIHelper::setDefaultTeamResponse};
constexpr Endpoint SET_ARENA_DEF_TEAM{"set-arena-def-team", &APIHelper::setArenaDefTeamResponse};
constexpr Endpoint SET_TEAM_NAME{"set-team-name", &APIHelper::setTeamNameResponse};
constexpr Endpoint DELETE_TEAM{"delete-team", &APIHelper::deleteTeamResponse};
// A repeat would swap the two teams back.
constexpr Endpoint REORDER_TEAM{"reorder-team", &APIHelper::reorderTeamResponse, REPEAT_CHANGES_AGAIN};
constexpr Endpoint GET_TEAM_LIST{"get-team-list", &APIHelper::getTeamListResponse, READ};

}  // namespace

void TeamCalls::CreateTeam(const CreateTeamRequest& request, const Callback& callback) {
  Post(CREATE_TEAM, request, callback);
}

void TeamCalls::UpdateTeam(const UpdateTeamRequest& request, const Callback& callback) {
  Post(UPDATE_TEAM, request, callback);
}

void TeamCalls::SetDefaultTeam(const SetTeamRequest& request, const Callback& callback) {
  Post(SET_DEFAULT_TEAM, request, callback);
}

void TeamCalls::SetArenaDefTeam(const SetTeamRequest& request, const Callback& callback) {
  Post(SET_ARENA_DEF_TEAM, request, callback);
}

void TeamCalls::SetTeamName(const SetTeamNameRequest& request, const Callback& callback) {
  Post(SET_TEAM_NAME, request, callback);
}

void TeamCalls::DeleteTeam(const DeleteTeamRequest& request, const Callback& callback) {
  Post(DELETE_TEAM, request, callback);
}

void TeamCalls::ReorderTeam(const ReorderTeamRequest& request, const Callback& callback) {
  Post(REORDER_TEAM, request, callback);
}

// The account goes into the query, as this call has no request record.
void TeamCalls::GetTeamList(const std::string& accountWalletId, const Callback& callback) {
  Get(GET_TEAM_LIST, {{"accountWalletId", accountWalletId}}, callback);
}

}  // namespace wendle
