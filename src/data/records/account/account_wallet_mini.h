// The reduced account by which other players appear.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

// A flat subset of `AccountWalletObj`, with the same field names and defaults but no nested
// records, so an arena profile, a battle or a dojo can refer to a player without bringing
// creatures and items along. The two types are not linked, so a shared field must be changed in
// both.
struct AccountWalletMiniObj {
  std::string id;
  std::string userId;
  std::string nickname;
  std::string username;
  std::string tavrinAddress;
  int shardAmount = 0;
  int gemAmount = 0;
  std::string profileIconId;
  std::string profileZiboId;
  int enlistLimit = 0;
  int teamLimit = 0;
  int energyLimit = 0;
  int addScoutSlots = 0;
  int scoutingLimit = 0;
  int listLimit = 0;
  std::string accountWalletDefaultTeamId;
  RECORD_FIELDS(id, userId, nickname, username, tavrinAddress, shardAmount, gemAmount, profileIconId, profileZiboId,
                enlistLimit, teamLimit, energyLimit, addScoutSlots, scoutingLimit, listLimit,
                accountWalletDefaultTeamId)
  NON_NEGATIVE_FIELDS(shardAmount, gemAmount, energyLimit)
};

}  // namespace wendle
