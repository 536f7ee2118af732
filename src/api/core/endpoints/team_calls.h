// The calls that keep the player's saved teams.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/team_replies.h"
#include "data/records/requests/team_requests.h"

namespace wendle {

// The methods are static and the reply fields are not: the endpoints name the fields as members of
// `APIHelper`, so a reply is read from its instance.
struct TeamCalls {
  static void CreateTeam(const CreateTeamRequest& request, const Callback& callback);
  static void UpdateTeam(const UpdateTeamRequest& request, const Callback& callback);
  // Takes the same request type as `SetArenaDefTeam`, so the compiler won't notice if the two are
  // mixed up.
  static void SetDefaultTeam(const SetTeamRequest& request, const Callback& callback);
  static void SetArenaDefTeam(const SetTeamRequest& request, const Callback& callback);
  static void SetTeamName(const SetTeamNameRequest& request, const Callback& callback);
  static void DeleteTeam(const DeleteTeamRequest& request, const Callback& callback);
  static void ReorderTeam(const ReorderTeamRequest& request, const Callback& callback);
  static void GetTeamList(const std::string& accountWalletId, const Callback& callback);

  // Each call has its own field, but two calls of the same kind share one, and the later reply
  // replaces the earlier.
  Ref<GenericTeamResponse> createTeamResponse;
  Ref<GenericTeamResponse> updateTeamResponse;
  Ref<GenericResponse> setDefaultTeamResponse;
  Ref<GenericResponse> setArenaDefTeamResponse;
  Ref<GenericResponse> setTeamNameResponse;
  Ref<DeleteTeamResponse> deleteTeamResponse;
  Ref<ReorderTeamResponse> reorderTeamResponse;
  Ref<GetTeamListResponse> getTeamListResponse;
};

}  // namespace wendle
