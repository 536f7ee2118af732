/*
 * Keeps the cached teams in step with team replies: the saved list, the wallet's list and the
 * separately held teams for editing, reverting and selection. Reordering and unequipping read the
 * list from the cache, change its teams and store it again with SetTeamList. They then apply the
 * same helper to separately held teams, because a pass over the list need not reach those.
 */
#include "session/lobby_mutation_helper.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/named_enum.h"
#include "base/text.h"
#include "data/catalogue/item_records.h"
#include "data/records/enums/item_enums.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using Cache = ZiboSessionHelper;
using Team = TeamSetupObj;
using SlotText = std::string Team::*;

void UpdateTeamActive(const Ref<Team>& localTeam, const Team& team, const Team& swapTeam) {
  if (!localTeam || localTeam->id.empty()) return;
  if (localTeam->id == team.id) {
    localTeam->active = team.active;
  } else if (localTeam->id == swapTeam.id) {
    localTeam->active = swapTeam.active;
  }
}

// Lower active values come first; equal ones are ordered by id as text, so "10" sorts before "9".
bool CompareTeamOrder(const Ref<Team>& left, const Ref<Team>& right) {
  return std::tie(left->active, left->id) < std::tie(right->active, right->id);
}

// Swaps whole entries and keeps their count and positions: in "a,b,c", replacing b by x gives
// "a,x,c". An empty target is turned away, as it would match empty entries.
std::string ReplaceCsvEntry(const std::string& csv, const std::string& targetId, const std::string& replacement) {
  if (csv.empty() || targetId.empty()) return csv;
  auto entries = Split(csv, ',');
  std::ranges::replace(entries, targetId, replacement);
  return Join(entries, ",");
}

// Picks the team field that lists pieces of this kind. Other kinds give null, on which unequipping
// stops.
SlotText SlotTextOf(const ItemBaseObj& kind) {
  if (kind.type == EnumName(ItemBaseType::MetaCrystal)) return &Team::metaIds;
  if (kind.type == EnumName(ItemBaseType::PrimalCore)) return &Team::primalCoreIds;
  if (kind.type == EnumName(ItemBaseType::ManaCore)) return &Team::manaCoreIds;
  return nullptr;
}

}  // namespace

void LobbyMutationHelper::ApplyTeamUpdated(const Ref<Team>& teamSetupObj, const std::string& previousTeamId) {
  Cache::UpsertTeam(teamSetupObj, previousTeamId);
}

// Each test guards the next dereference. The fallback id serves only when the reply names no
// deleted team.
bool LobbyMutationHelper::TryApplyTeamDeleted(const Ref<DeleteTeamResponse>& response,
                                              const std::string& fallbackDeletedTeamId) {
  if (!response || !response->IsSuccess() || !response->data || !response->data->teams) return false;
  const std::string& deletedId = response->data->deletedTeamSetupId;
  ApplyTeamDeleted(deletedId.empty() ? fallbackDeletedTeamId : deletedId, *response->data->teams);
  return true;
}

void LobbyMutationHelper::ApplyTeamDeleted(std::string deletedTeamId, const std::vector<Ref<Team>>& activeTeams) {
  Cache::SetTeamList(activeTeams);
  if (const auto wallet = Cache::GetAccountWallet()) wallet->accountTeams = Cache::GetTeamList();
  Cache::ClearRetiredTeamReferences(std::move(deletedTeamId));
}

void LobbyMutationHelper::ApplyTeamReordered(const Ref<Team>& teamSetupObj, const Ref<Team>& swapTeamSetupObj) {
  if (!teamSetupObj || !swapTeamSetupObj) return;
  auto teams = Cache::GetTeamList();
  // Active values are copied from the reply rather than exchanged, so treating the same team again
  // below changes nothing.
  for (const auto& team : teams) UpdateTeamActive(team, *teamSetupObj, *swapTeamSetupObj);
  std::ranges::stable_sort(teams, CompareTeamOrder);
  Cache::SetTeamList(teams);
  if (const auto wallet = Cache::GetAccountWallet()) wallet->accountTeams = teams;
  for (const auto& team : {Cache::GetCurrentEditTeam(), Cache::GetRevertEditTeam(), Cache::GetSelectedTeam()}) {
    UpdateTeamActive(team, *teamSetupObj, *swapTeamSetupObj);
  }
}

void LobbyMutationHelper::ApplyDefaultTeamChanged(const std::string& teamId) {
  if (!teamId.empty()) Cache::SetDefaultTeamId(teamId);
}

void LobbyMutationHelper::ApplyItemUnequipped(const Ref<AccountItemObj>& equippedItem) {
  const SlotText text = equippedItem && equippedItem->ItemBase ? SlotTextOf(*equippedItem->ItemBase) : nullptr;
  if (!text) return;
  const auto unequip = [&](const Ref<Team>& team) {
    if (team) (*team).*text = ReplaceCsvEntry((*team).*text, equippedItem->id, TeamSlots::EMPTY);
  };
  const auto teams = Cache::GetTeamList();
  std::ranges::for_each(teams, unequip);
  Cache::SetTeamList(teams);
  unequip(Cache::GetCurrentEditTeam());
  // Without this the revert team would still list the piece.
  unequip(Cache::GetRevertEditTeam());
}

}  // namespace wendle
