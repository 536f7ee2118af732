// What the teams wear. The lists of one team have three entries: "null", or an absent record, for an empty slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "data/records/team/team_setup.h"

namespace wendle {

// Holds no state of its own: the answers are worked out at each call from TeamCache, TeamDraft and
// EquipmentCache, so a returned list does not follow later changes to a team.
struct TeamEquipment {
  static std::vector<std::string> GetDefaultTeamPrimalCoreIds();
  static std::vector<std::string> GetDefaultTeamManaCoreIds();
  static std::vector<std::string> GetDefaultTeamMetaIds();
  static std::vector<Ref<PrimalCoreObj>> GetDefaultTeamPrimalCores();
  static std::vector<Ref<ManaCoreObj>> GetDefaultTeamManaCores();
  static std::vector<Ref<MetaObj>> GetDefaultTeamMetas();

  static std::vector<std::string> GetArenaDefTeamPrimalCoreIds();
  static std::vector<std::string> GetArenaDefTeamManaCoreIds();
  static std::vector<std::string> GetArenaDefTeamMetaIds();
  static std::vector<Ref<PrimalCoreObj>> GetArenaDefTeamPrimalCores();
  static std::vector<Ref<ManaCoreObj>> GetArenaDefTeamManaCores();
  static std::vector<Ref<MetaObj>> GetArenaDefTeamMetas();

  // These three follow the draft, including changes that are not yet saved.
  static std::vector<Ref<PrimalCoreObj>> GetCurrentEditTeamPrimalCores();
  static std::vector<Ref<ManaCoreObj>> GetCurrentEditTeamManaCores();
  static std::vector<Ref<MetaObj>> GetCurrentEditTeamMetas();
  // Takes the comma-separated slot text itself, for a caller that has no team record at hand.
  static std::vector<Ref<ManaCoreObj>> GetManaCoresFromIds(std::string_view manaCoreIds);

  // Over all saved teams.
  static bool IsPrimalCoreBeingUsed(const std::string& primalCoreId);
  static bool IsManaCoreBeingUsed(const std::string& manaCoreId);
  static bool IsMetaCrystalBeingUsed(const std::string& metaId);
  // The first wearer in the list's order; absent for an empty-slot id as well as for a piece that
  // nobody wears.
  static Ref<TeamSetupObj> GetTeamOfEquippedPrimalCoreId(const std::string& primalCoreId);
  static Ref<TeamSetupObj> GetTeamOfEquippedManaCoreId(const std::string& manaCoreId);
  // Here empty slots and repeats are dropped, so a position in these three lists says nothing
  // about a slot.
  static std::vector<std::string> GetAllEquippedPrimalCoreIds();
  static std::vector<std::string> GetAllEquippedManaCoreIds();
  static std::vector<std::string> GetAllEquippedMetaIds();

  // Judges the id's text alone: whether it names a piece rather than an empty slot, not whether
  // some team wears it.
  static bool IsEquippedId(std::string_view itemId);
};

}  // namespace wendle
