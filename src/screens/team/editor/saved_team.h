// The team that a save leaves in the cache: what the server stored, under the texts that the player saved.
#pragma once

#include "base/ref.h"
#include "data/records/team/team_setup.h"

namespace wendle {

// A new record; neither input changes. The local team wins for every text that it holds and for its position and
// validity, the server's id over the local one.
Ref<TeamSetupObj> BuildSavedTeamSetup(const Ref<TeamSetupObj>& localTeam, const Ref<TeamSetupObj>& serverTeam);

}  // namespace wendle
