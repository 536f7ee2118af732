// The team being edited, and a second copy to compare it with and to go back to.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/records/creature/zibo.h"
#include "data/records/team/team_setup.h"

namespace wendle {

class TeamDraft : public Service<TeamDraft> {
 public:
  // Makes both copies anew; they share the given team's creatures. An absent team ends the editing.
  static void SetCurrentEditTeam(const Ref<TeamSetupObj>& teamSetupObj);
  static Ref<TeamSetupObj> GetCurrentEditTeam() { return Instance().currentEditTeam_; }
  static Ref<TeamSetupObj> GetRevertEditTeam() { return Instance().revertEditTeam_; }
  // Looks at the six slot texts only.
  static bool IsCurrentEditTeamDirty();

  // Always three entries: "null", or an absent creature, for an empty slot.
  static std::vector<std::string> GetCurrentEditTeamZiboIds();
  static std::vector<Ref<Zibo>> GetCurrentEditTeamZibos();
  static std::vector<std::string> GetCurrentEditTeamConfigs();
  static std::vector<std::string> GetCurrentEditTeamPrimalCoreIds();
  static std::vector<std::string> GetCurrentEditTeamManaCoreIds();
  static std::vector<std::string> GetCurrentEditTeamMetaIds();
  static std::string GetCurrentEditTeamSkills();
  // The part's skill token; "00" when none was chosen.
  static std::string GetCurrentEditTeamSkillBySlotAndPartIndex(int slotIndex, int partIndex);

  // These need a team being edited, and throw for a slot or part that does not exist. "null" empties a slot.
  static void SetCurrentEditTeamZibo(int slotIndex, const std::string& ziboId);
  static void SetCurrentEditTeamPrimalCore(int slotIndex, const std::string& primalCoreId);
  static void SetCurrentEditTeamManaCore(int slotIndex, const std::string& manaCoreId);
  static void SetCurrentEditTeamMeta(int slotIndex, const std::string& metaId);
  static void SetCurrentEditTeamConfig(int slotIndex, const std::string& config);
  static void SetCurrentEditTeamSkill(int slotIndex, int partIndex, int skillIndex, int levelIndex);
  static void ResetCurrentEditTeamManaCore(int slotIndex);
  static void ResetCurrentEditTeamMeta(int slotIndex);
  static void ResetCurrentEditTeamSkill(int slotIndex);

 private:
  Ref<TeamSetupObj> currentEditTeam_;
  Ref<TeamSetupObj> revertEditTeam_;
};

}  // namespace wendle
