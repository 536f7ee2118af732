/*
 * Merges a team in three layers: a clone of the cached record, then the server's reply, then the
 * local edits. Empty texts and absent creatures do not overwrite what a lower layer holds. The id
 * and the active number are set once more at the end, so that the server's values win.
 */
#include "screens/team/editor/saved_team.h"

#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

Ref<TeamSetupObj> CloneTeamSetup(const Ref<TeamSetupObj>& team) {
  auto clone = team ? MakeRef<TeamSetupObj>(*team) : MakeRef<TeamSetupObj>();
  clone->manaCoreIds = ZiboSessionHelper::NormalizeThreeSlotCsv(clone->manaCoreIds);
  return clone;
}

void TakeText(std::string& target, const std::string& source) {
  if (!source.empty()) target = source;
}

void TakeZibo(Ref<Zibo>& target, const Ref<Zibo>& source) {
  if (source) target = source;
}

// Mana cores, active and isValid are copied without a check for emptiness, unlike the texts and
// creatures above them.
void ApplyTeamSnapshot(TeamSetupObj& target, const Ref<TeamSetupObj>& source) {
  if (!source) return;
  if (!source->teamName.value_or("").empty()) target.teamName = source->teamName;
  for (auto text : {&TeamSetupObj::id, &TeamSetupObj::ziboIds, &TeamSetupObj::primalCoreIds, &TeamSetupObj::metaIds,
                    &TeamSetupObj::configs, &TeamSetupObj::skills}) {
    TakeText(target.*text, (*source).*text);
  }
  TakeZibo(target.zibo1State, source->zibo1State);
  TakeZibo(target.zibo2State, source->zibo2State);
  TakeZibo(target.zibo3State, source->zibo3State);
  target.manaCoreIds = ZiboSessionHelper::NormalizeThreeSlotCsv(source->manaCoreIds);
  target.active = source->active;
  target.isValid = source->isValid;
}

}  // namespace

Ref<TeamSetupObj> BuildSavedTeamSetup(const Ref<TeamSetupObj>& localTeam, const Ref<TeamSetupObj>& serverTeam) {
  const std::string serverId = serverTeam ? serverTeam->id : "";
  const std::string id = !serverId.empty() ? serverId : localTeam.OrEmpty().id;
  // Without any id there is no cached record to start from, so the layers go onto a blank one.
  Ref<TeamSetupObj> target = CloneTeamSetup(id.empty() ? nullptr : ZiboSessionHelper::GetTeamById(id));
  ApplyTeamSnapshot(*target, serverTeam);
  ApplyTeamSnapshot(*target, localTeam);
  // The local pass may have put its own id back. With server id "7" and local id "5", the target
  // goes from "7" to "5" and here to "7" again.
  if (!serverId.empty()) target->id = serverId;
  // The server numbers the teams, a new one included.
  if (serverTeam) target->active = serverTeam->active;
  return target;
}

}  // namespace wendle
