/*
 * Turns the equipment texts of teams into id lists and records, and answers which saved team wears
 * a piece. One team's list goes from TeamCache or TeamDraft through PiecesOf, which looks the ids
 * up in EquipmentCache and keeps the slot positions. Questions over the saved teams go through
 * TeamWearing and AllWorn, which scan TeamCache's list afresh on each call. A pointer to a
 * TeamSetupObj member picks the kind of equipment, so the same helpers serve primal cores, mana
 * cores and metas.
 */
#include "session/teams/team_equipment.h"

#include "base/lists.h"
#include "session/items/equipment_cache.h"
#include "session/teams/team_cache.h"
#include "session/teams/team_draft.h"

namespace wendle {
namespace {

using Ids = std::vector<std::string>;
using SlotText = std::string TeamSetupObj::*;

// The record type is deduced from the lookup passed in. For the ids "a", "null", "b" the lookup
// runs for the first and the third, with an absent record between them.
template <class Piece>
std::vector<Ref<Piece>> PiecesOf(const Ids& ids, Ref<Piece> (*find)(const std::string&)) {
  std::vector<Ref<Piece>> pieces;
  // An empty slot still adds an entry; skipping it would move the later pieces into the wrong
  // slots.
  for (const std::string& id : ids) pieces.push_back(TeamEquipment::IsEquippedId(id) ? find(id) : nullptr);
  return pieces;
}

// Gives the first match in TeamCache's order, even when several teams wear the piece, and an
// absent team when none does.
Ref<TeamSetupObj> TeamWearing(const std::string& id, SlotText text) {
  // Without this check "null" would match the first team that has an empty slot, and so count as
  // worn.
  if (!TeamEquipment::IsEquippedId(id)) return nullptr;
  for (const auto& team : TeamCache::GetTeamList()) {
    if (Contains(TeamCache::GetTeamSlots(team, text), id)) return team;
  }
  return nullptr;
}

// Keeps the order in which ids are first met, each once: teams wearing a, null, b and then b,
// null, c give a, b, c.
Ids AllWorn(SlotText text) {
  Ids worn;
  for (const auto& team : TeamCache::GetTeamList()) {
    for (const std::string& id : TeamCache::GetTeamSlots(team, text)) {
      if (TeamEquipment::IsEquippedId(id) && !Contains(worn, id)) worn.push_back(id);
    }
  }
  return worn;
}

}  // namespace

Ids TeamEquipment::GetDefaultTeamPrimalCoreIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetDefaultTeam(), &TeamSetupObj::primalCoreIds);
}

Ids TeamEquipment::GetDefaultTeamManaCoreIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetDefaultTeam(), &TeamSetupObj::manaCoreIds);
}

Ids TeamEquipment::GetDefaultTeamMetaIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetDefaultTeam(), &TeamSetupObj::metaIds);
}

std::vector<Ref<PrimalCoreObj>> TeamEquipment::GetDefaultTeamPrimalCores() {
  return PiecesOf(GetDefaultTeamPrimalCoreIds(), EquipmentCache::GetPrimalCoreById);
}

std::vector<Ref<ManaCoreObj>> TeamEquipment::GetDefaultTeamManaCores() {
  return PiecesOf(GetDefaultTeamManaCoreIds(), EquipmentCache::GetManaCoreById);
}

std::vector<Ref<MetaObj>> TeamEquipment::GetDefaultTeamMetas() {
  return PiecesOf(GetDefaultTeamMetaIds(), EquipmentCache::GetMetaById);
}

Ids TeamEquipment::GetArenaDefTeamPrimalCoreIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetArenaDefTeam(), &TeamSetupObj::primalCoreIds);
}

Ids TeamEquipment::GetArenaDefTeamManaCoreIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetArenaDefTeam(), &TeamSetupObj::manaCoreIds);
}

Ids TeamEquipment::GetArenaDefTeamMetaIds() {
  return TeamCache::GetTeamSlots(TeamCache::GetArenaDefTeam(), &TeamSetupObj::metaIds);
}

std::vector<Ref<PrimalCoreObj>> TeamEquipment::GetArenaDefTeamPrimalCores() {
  return PiecesOf(GetArenaDefTeamPrimalCoreIds(), EquipmentCache::GetPrimalCoreById);
}

std::vector<Ref<ManaCoreObj>> TeamEquipment::GetArenaDefTeamManaCores() {
  return PiecesOf(GetArenaDefTeamManaCoreIds(), EquipmentCache::GetManaCoreById);
}

std::vector<Ref<MetaObj>> TeamEquipment::GetArenaDefTeamMetas() {
  return PiecesOf(GetArenaDefTeamMetaIds(), EquipmentCache::GetMetaById);
}

// Reads the team being edited, so a piece just put on there shows here, while the "being used"
// checks below look only at TeamCache's teams.
std::vector<Ref<PrimalCoreObj>> TeamEquipment::GetCurrentEditTeamPrimalCores() {
  return PiecesOf(TeamDraft::GetCurrentEditTeamPrimalCoreIds(), EquipmentCache::GetPrimalCoreById);
}

std::vector<Ref<ManaCoreObj>> TeamEquipment::GetCurrentEditTeamManaCores() {
  return PiecesOf(TeamDraft::GetCurrentEditTeamManaCoreIds(), EquipmentCache::GetManaCoreById);
}

std::vector<Ref<MetaObj>> TeamEquipment::GetCurrentEditTeamMetas() {
  return PiecesOf(TeamDraft::GetCurrentEditTeamMetaIds(), EquipmentCache::GetMetaById);
}

std::vector<Ref<ManaCoreObj>> TeamEquipment::GetManaCoresFromIds(std::string_view manaCoreIds) {
  return PiecesOf(TeamCache::GetThreeSlotCsvList(manaCoreIds), EquipmentCache::GetManaCoreById);
}

// The scan leaves no team out, so a piece also counts as used when its only wearer is the saved
// team that is now being edited.
bool TeamEquipment::IsPrimalCoreBeingUsed(const std::string& primalCoreId) {
  return GetTeamOfEquippedPrimalCoreId(primalCoreId) != nullptr;
}

bool TeamEquipment::IsManaCoreBeingUsed(const std::string& manaCoreId) {
  return GetTeamOfEquippedManaCoreId(manaCoreId) != nullptr;
}

bool TeamEquipment::IsMetaCrystalBeingUsed(const std::string& metaId) {
  // Metas have no public lookup for the wearing team, so this asks the shared scan directly.
  return TeamWearing(metaId, &TeamSetupObj::metaIds) != nullptr;
}

Ref<TeamSetupObj> TeamEquipment::GetTeamOfEquippedPrimalCoreId(const std::string& primalCoreId) {
  return TeamWearing(primalCoreId, &TeamSetupObj::primalCoreIds);
}

Ref<TeamSetupObj> TeamEquipment::GetTeamOfEquippedManaCoreId(const std::string& manaCoreId) {
  return TeamWearing(manaCoreId, &TeamSetupObj::manaCoreIds);
}

Ids TeamEquipment::GetAllEquippedPrimalCoreIds() { return AllWorn(&TeamSetupObj::primalCoreIds); }
Ids TeamEquipment::GetAllEquippedManaCoreIds() { return AllWorn(&TeamSetupObj::manaCoreIds); }
Ids TeamEquipment::GetAllEquippedMetaIds() { return AllWorn(&TeamSetupObj::metaIds); }

bool TeamEquipment::IsEquippedId(std::string_view itemId) { return TeamSlots::IsFilled(itemId); }

}  // namespace wendle
