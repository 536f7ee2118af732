// The bodies that change saved teams and the enlisted creatures.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

// The six texts from `ziboIds` to `skills` bear the names of the slot texts in TeamSetupObj, where
// three slots are packed with commas: with the middle one empty, such a text reads "a,null,c".
struct CreateTeamRequestData {
  std::string accountWalletId;
  std::string ziboIds;
  std::string primalCoreIds;
  std::string metaIds;
  std::string manaCoreIds;
  std::string configs;
  std::string skills;
  RECORD_FIELDS(accountWalletId, ziboIds, primalCoreIds, metaIds, manaCoreIds, configs, skills)
};
using CreateTeamRequest = Request<CreateTeamRequestData>;

// Has no way to mark a text as unchanged: all are plain strings, so one that is not set is held as
// empty, not as absent.
struct UpdateTeamRequestData {
  std::string accountWalletId;
  std::string teamSetupId;
  std::string ziboIds;
  std::string primalCoreIds;
  std::string metaIds;
  std::string manaCoreIds;
  std::string configs;
  std::string skills;
  RECORD_FIELDS(accountWalletId, teamSetupId, ziboIds, primalCoreIds, metaIds, manaCoreIds, configs, skills)
};
using UpdateTeamRequest = Request<UpdateTeamRequestData>;

struct DeleteTeamRequestData {
  std::string accountWalletId;
  std::string teamSetupId;
  RECORD_FIELDS(accountWalletId, teamSetupId)
};
using DeleteTeamRequest = Request<DeleteTeamRequestData>;

struct ReorderTeamRequestData {
  std::string accountWalletId;
  std::string teamSetupId;
  std::string swapTeamSetupId;
  RECORD_FIELDS(accountWalletId, teamSetupId, swapTeamSetupId)
};
using ReorderTeamRequest = Request<ReorderTeamRequestData>;

struct SetTeamNameRequestData {
  std::string accountWalletId;
  std::string teamSetupId;
  std::string teamName;
  RECORD_FIELDS(accountWalletId, teamSetupId, teamName)
};
using SetTeamNameRequest = Request<SetTeamNameRequestData>;

// Has the same fields as DeleteTeamRequestData but is a type of its own, so neither request can be
// passed for the other.
struct SetTeamRequestData {
  std::string accountWalletId;
  std::string teamSetupId;
  RECORD_FIELDS(accountWalletId, teamSetupId)
};
using SetTeamRequest = Request<SetTeamRequestData>;

// `ziboIds` is a real list here, one id per element, not a single text as in the bodies that
// create and update teams.
struct UpdateEnlistZiboRequestData {
  std::string accountWalletId;
  std::vector<std::string> ziboIds;
  RECORD_FIELDS(accountWalletId, ziboIds)
};
using UpdateEnlistZiboRequest = Request<UpdateEnlistZiboRequestData>;

}  // namespace wendle
