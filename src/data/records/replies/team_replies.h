// The replies about saved teams.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"
#include "data/records/team/team_setup.h"

namespace wendle {

using GenericTeamResponse = DataReply<TeamSetupObj>;
using GetTeamListResponse = ListReply<TeamSetupObj>;

struct DeleteTeamResponseData {
  std::string deletedTeamSetupId;
  std::optional<std::vector<Ref<TeamSetupObj>>> teams;  // those that remain
  RECORD_FIELDS(deletedTeamSetupId, teams)
};
using DeleteTeamResponse = DataReply<DeleteTeamResponseData>;

struct ReorderTeamResponseData {
  Ref<TeamSetupObj> teamSetup;
  Ref<TeamSetupObj> swapTeamSetup;
  RECORD_FIELDS(teamSetup, swapTeamSetup)
};
using ReorderTeamResponse = DataReply<ReorderTeamResponseData>;

struct GenericTeamResponseData {
  std::vector<Ref<AccountItemObj>> obtainedItems;
  RECORD_FIELDS(obtainedItems)
};

}  // namespace wendle
