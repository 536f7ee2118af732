/*
 * Keeps the saved teams in a list for their order and in a map for lookup by id, both rebuilt
 * together by SetTeamList. A save edits a copy of the list and passes it back through that method,
 * then brings the account wallet into line. The default and arena teams are not stored here: the
 * wallet holds their ids, which are looked up on each call. Creatures are resolved through
 * CreatureCache from the slot texts.
 */
#include "session/teams/team_cache.h"

#include <algorithm>

#include "data/records/account/account_wallet.h"
#include "data/rules/morph_extraction_helper.h"
#include "session/account/account_cache.h"
#include "session/account/account_patches.h"
#include "session/local/local_preferences.h"
#include "session/teams/creature_cache.h"
#include "session/teams/team_draft.h"

namespace wendle {
namespace {

// Changes the team object itself. The creature ids come first because the skills are normalized
// against them. The valid flag is only ever raised here: with two creatures found, it keeps the
// value it had.
void Normalize(const Ref<TeamSetupObj>& team) {
  team->ziboIds = TeamCache::NormalizeThreeSlotCsv(team->ziboIds);
  team->manaCoreIds = TeamCache::NormalizeThreeSlotCsv(team->manaCoreIds);
  team->skills = MorphExtractionHelper::NormalizeTeamSkills(team->skills, team->ziboIds, CreatureCache::GetZiboById);
  if (TeamCache::GetTeamZibos(team).size() == TeamSlots::COUNT) team->isValid = true;
}

void FollowNewTeamId(AccountWalletObj& wallet, const std::string& previousId, const std::string& newId) {
  // Without this check an empty previous id would match a wallet that has no default team and give
  // it one.
  if (previousId.empty() || newId.empty()) return;
  if (wallet.accountWalletDefaultTeamId == previousId) wallet.accountWalletDefaultTeamId = newId;
  if (wallet.ArenaProfile && wallet.ArenaProfile->arenaProfileDefTeamId == previousId) {
    wallet.ArenaProfile->arenaProfileDefTeamId = newId;
  }
}

}  // namespace

void TeamCache::SetTeamList(const std::vector<Ref<TeamSetupObj>>& teamList) {
  TeamCache& self = Instance();
  // The argument must not be this very list, as it is emptied before the loop; GetTeamList returns
  // a copy, which is fine to pass.
  self.teamList_.clear();
  self.teamMap_.clear();
  for (const auto& team : teamList) {
    if (!team) continue;
    // A team without an id goes into the list but not the map, so several can stand side by side.
    // When the id is already taken, emplace fails and the later team is dropped.
    if (!team->id.empty() && !self.teamMap_.emplace(team->id, team).second) continue;
    Normalize(team);
    self.teamList_.push_back(team);
  }
}

Ref<TeamSetupObj> TeamCache::GetTeamById(const std::string& teamId) {
  const auto& teams = Instance().teamMap_;
  const auto found = teams.find(teamId);
  return found == teams.end() ? nullptr : found->second;
}

void TeamCache::UpsertTeam(Ref<TeamSetupObj> teamSetupObj, std::string previousTeamId) {
  if (!teamSetupObj) return;
  AccountPatches::UpdateEquippedTeamStats(teamSetupObj);

  // Matches the new id as well as the previous one, so no older entry of either remains. Teams
  // without an id are never replaced.
  const auto isReplaced = [&](const Ref<TeamSetupObj>& team) {
    return !team->id.empty() && (team->id == teamSetupObj->id || team->id == previousTeamId);
  };
  auto teams = GetTeamList();
  // The index of the first match survives the erasing, since nothing before it is removed. Saving
  // B as D in A, B, C gives place 1, then A, C, then A, D, C. Without a match the place is the
  // end, and the team is appended.
  const auto place = std::ranges::find_if(teams, isReplaced) - teams.begin();
  std::erase_if(teams, isReplaced);
  teams.insert(teams.begin() + place, teamSetupObj);
  SetTeamList(teams);

  if (const auto wallet = AccountCache::GetAccountWallet()) {
    // Taken after the rebuild, so the wallet gets the normalized teams.
    wallet->accountTeams = GetTeamList();
    FollowNewTeamId(*wallet, previousTeamId, teamSetupObj->id);
  }
}

void TeamCache::ClearRetiredTeamReferences(std::string teamId) {
  // Teams without an id would otherwise match an empty argument and be cleared.
  if (teamId.empty()) return;
  if (const auto selected = GetSelectedTeam(); selected && selected->id == teamId) SetSelectedTeam(nullptr);
  const auto edited = TeamDraft::GetCurrentEditTeam();
  if (edited && edited->id == teamId) TeamDraft::SetCurrentEditTeam(nullptr);
}

void TeamCache::SetDefaultTeamId(const std::string& teamId) {
  // The id is not checked against the list; GetDefaultTeam gives null for one that names no team.
  if (const auto wallet = AccountCache::GetAccountWallet()) wallet->accountWalletDefaultTeamId = teamId;
}

Ref<TeamSetupObj> TeamCache::GetDefaultTeam() {
  const auto wallet = AccountCache::GetAccountWallet();
  return wallet ? GetTeamById(wallet->accountWalletDefaultTeamId) : nullptr;
}

Ref<TeamSetupObj> TeamCache::GetArenaDefTeam() {
  const auto wallet = AccountCache::GetAccountWallet();
  return wallet && wallet->ArenaProfile ? GetTeamById(wallet->ArenaProfile->arenaProfileDefTeamId) : nullptr;
}

std::vector<Ref<Zibo>> TeamCache::GetTeamZibos(const Ref<TeamSetupObj>& team) {
  return CreatureCache::GetZibosByIds(GetTeamSlots(team, &TeamSetupObj::ziboIds));
}

std::vector<std::string> TeamCache::GetDefaultTeamZiboIds() {
  const auto team = GetDefaultTeam();
  return team ? GetThreeSlotCsvList(team->ziboIds) : LocalPreferences::GetPreferenceZiboIds();
}

std::vector<Ref<Zibo>> TeamCache::GetDefaultTeamZibos() {
  return CreatureCache::GetZibosByIds(GetDefaultTeamZiboIds());
}

std::vector<std::string> TeamCache::GetArenaDefTeamZiboIds() {
  const auto team = GetArenaDefTeam();
  // An absent team gives empty texts here, not the "null" slots that GetTeamSlots would give.
  return team ? GetThreeSlotCsvList(team->ziboIds) : std::vector<std::string>(TeamSlots::COUNT);
}

std::vector<Ref<Zibo>> TeamCache::GetArenaDefTeamZibos() { return GetTeamZibos(GetArenaDefTeam()); }

// The member pointer chooses which of the team's texts is split, so one method serves all the slot
// fields.
std::vector<std::string> TeamCache::GetTeamSlots(const Ref<TeamSetupObj>& team, std::string TeamSetupObj::*text) {
  return GetThreeSlotCsvList(team ? (*team).*text : "");
}

std::vector<std::string> TeamCache::GetThreeSlotCsvList(std::string_view csv) {
  const TeamSlots::Slots slots = TeamSlots::Split(csv);
  return {slots.begin(), slots.end()};
}

std::string TeamCache::NormalizeThreeSlotCsv(std::string_view csv) { return TeamSlots::Join(TeamSlots::Split(csv)); }

}  // namespace wendle
