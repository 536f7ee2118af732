// The replies that start and end story, arena and dojo battles.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/battle_records.h"
#include "data/catalogue/progress_records.h"
#include "data/records/battle/battle_session.h"
#include "data/records/battle/mode_base.h"
#include "data/records/dojo/gym.h"
#include "data/records/envelopes.h"

namespace wendle {

struct InitiateBattleResponseData {
  Ref<BattleSessionObj> battleSession;
  // Const through the Ref, so whoever sets up the battle cannot change the stage in place; the
  // session beside it can be changed.
  Ref<const ZiboStageBaseObj> stage;
  std::string transactionId;
  RECORD_FIELDS(battleSession, stage, transactionId)
};
using InitiateBattleResponse = DataReply<InitiateBattleResponseData>;

// The creatures' entries are Refs, so each has to be tested for null before it is read.
struct EndBattleResponseData {
  Ref<BattleSessionObj> battleSession;
  std::vector<Ref<ZiboExtDataObj>> ziboExtDataList;
  RECORD_FIELDS(battleSession, ziboExtDataList)
};
using EndBattleResponse = DataReply<EndBattleResponseData>;

// Both players are of one type, so mixing up `offTeamPlayer` and `defTeamPlayer` compiles without
// complaint. Neither Ref is sure to be filled.
struct InitiateArenaResponseData {
  Ref<BattleSessionObj> battleSession;
  Ref<ArenaProfileObj> offTeamPlayer;
  Ref<ArenaProfileObj> defTeamPlayer;
  // Held by value, so there are no null entries to test for, though the list itself may be empty.
  std::vector<ModeBaseObj> modes;
  std::string transactionId;
  RECORD_FIELDS(battleSession, offTeamPlayer, defTeamPlayer, modes, transactionId)
};
using InitiateArenaResponse = DataReply<InitiateArenaResponseData>;

// Each side's result is an `ArenaPointAuditObj`, the same record that `GetArenaHistoryResponse`
// lists, so a change to that type reaches both the end of a battle and the history.
struct EndArenaResponseData {
  Ref<BattleSessionObj> battleSession;
  Ref<ArenaPointAuditObj> offTeamArenaResult;
  Ref<ArenaPointAuditObj> defTeamArenaResult;
  std::vector<ZxpInfoObj> zxpInfo;
  RECORD_FIELDS(battleSession, offTeamArenaResult, defTeamArenaResult, zxpInfo)
};
using EndArenaResponse = DataReply<EndArenaResponseData>;

// Names a single team, as a `TeamSetupObj`, where the arena's start names two profiles. Code
// shared by the two starts can count only on the session, the modes and `transactionId`.
struct ChallengeDojoResponseData {
  Ref<BattleSessionObj> battleSession;
  Ref<GymObj> gym;
  Ref<TeamSetupObj> offTeam;
  std::string transactionId;
  std::vector<ModeBaseObj> modes;
  RECORD_FIELDS(battleSession, gym, offTeam, transactionId, modes)
};
using ChallengeDojoResponse = DataReply<ChallengeDojoResponseData>;

// Brings the session and the gym again but neither `modes`, `offTeam` nor `transactionId`, so what
// is needed of those at the end has to be kept from `ChallengeDojoResponseData`.
struct EndChallengeResponseData {
  Ref<BattleSessionObj> battleSession;
  Ref<GymObj> gym;
  std::vector<ZxpInfoObj> zxpInfo;
  RECORD_FIELDS(battleSession, gym, zxpInfo)
};
using EndChallengeResponse = DataReply<EndChallengeResponseData>;

using GetArenaHistoryResponse = ListReply<ArenaPointAuditObj>;

}  // namespace wendle
