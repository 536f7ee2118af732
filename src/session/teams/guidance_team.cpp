/*
 * Picks one creature from the first team that has any.
 */
#include "session/teams/guidance_team.h"

#include "session/zibo_session_helper.h"

namespace wendle::MetaHelper {

Ref<Zibo> GetFirstZibo(const std::vector<Ref<Zibo>>& zibos) {
  for (const Ref<Zibo>& zibo : zibos) {
    if (zibo) return zibo;
  }
  return nullptr;
}

Ref<Zibo> GetFirstZiboInGuidanceTeam() {
  using Session = ZiboSessionHelper;
  // A team whose entries are all null counts as empty, so the search moves on to the next.
  if (auto zibo = GetFirstZibo(Session::GetDefaultTeamZibos())) return zibo;
  if (auto zibo = GetFirstZibo(Session::GetTeamZibos(Session::GetSelectedTeam()))) return zibo;
  return GetFirstZibo(Session::GetCurrentEditTeamZibos());
}

}  // namespace wendle::MetaHelper
