// The saved teams, among them the default team and the arena's defence team.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/records/creature/zibo.h"
#include "data/records/team/team_setup.h"

namespace wendle {

class TeamCache : public Service<TeamCache> {
 public:
  // Set the creatures first: a team becomes valid when all three of its own are found. Of two teams with one id, the
  // first is kept.
  static void SetTeamList(const std::vector<Ref<TeamSetupObj>>& teamList);
  static std::vector<Ref<TeamSetupObj>> GetTeamList() { return Instance().teamList_; }
  static Ref<TeamSetupObj> GetTeamById(const std::string& teamId);
  // A save may give a team a new id; whatever named the previous id then names the new one.
  static void UpsertTeam(Ref<TeamSetupObj> teamSetupObj, std::string previousTeamId = "");
  static void ClearRetiredTeamReferences(std::string teamId);

  static void SetDefaultTeamId(const std::string& teamId);
  static Ref<TeamSetupObj> GetDefaultTeam();
  static Ref<TeamSetupObj> GetArenaDefTeam();

  // Handed from the team list and the name dialog to the screen that opened them.
  static Ref<TeamSetupObj> GetSelectedTeam() { return Instance().selectedTeam_; }
  static void SetSelectedTeam(Ref<TeamSetupObj> teamSetupObj) { Instance().selectedTeam_ = std::move(teamSetupObj); }
  static Ref<TeamSetupObj> GetUpdatedTeam() { return Instance().updatedTeam_; }
  static void SetUpdatedTeam(Ref<TeamSetupObj> updatedTeam) { Instance().updatedTeam_ = std::move(updatedTeam); }

  // The lists of creatures leave out empty slots and unknown ids.
  static std::vector<Ref<Zibo>> GetTeamZibos(const Ref<TeamSetupObj>& team);
  // Without a default team, the ids remembered on this device, which may be none.
  static std::vector<std::string> GetDefaultTeamZiboIds();
  static std::vector<Ref<Zibo>> GetDefaultTeamZibos();
  static std::vector<std::string> GetArenaDefTeamZiboIds();
  static std::vector<Ref<Zibo>> GetArenaDefTeamZibos();

  // Always three slots, "null" for an empty one and for every slot of an absent team.
  static std::vector<std::string> GetTeamSlots(const Ref<TeamSetupObj>& team, std::string TeamSetupObj::*text);
  static std::vector<std::string> GetThreeSlotCsvList(std::string_view csv);
  static std::string NormalizeThreeSlotCsv(std::string_view csv);

 private:
  std::vector<Ref<TeamSetupObj>> teamList_;
  std::unordered_map<std::string, Ref<TeamSetupObj>> teamMap_;
  Ref<TeamSetupObj> selectedTeam_;
  Ref<TeamSetupObj> updatedTeam_;
};

}  // namespace wendle
