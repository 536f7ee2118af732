/*
 * Keeps two copies of the team being edited: one takes the changes, the other stays as it was for
 * comparison. Each slot field is a comma-separated text; getters split it and setters replace one
 * slot and join it again. SetCurrentEditTeam has to be called with a team before any setter, since
 * the setters write through the current copy without a check. The skills text has a second level,
 * with the parts of a slot separated by colons.
 */
#include "session/teams/team_draft.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "data/rules/skill_selection_codec.h"
#include "session/teams/creature_cache.h"
#include "session/teams/team_cache.h"

namespace wendle {
namespace {

using Team = TeamSetupObj;
using Texts = std::vector<std::string>;

// The fields compared by IsCurrentEditTeamDirty. A slot field left out of this array would not
// count as a change.
constexpr std::array SLOT_TEXTS{&Team::ziboIds,     &Team::primalCoreIds, &Team::metaIds,
                                &Team::manaCoreIds, &Team::configs,       &Team::skills};
constexpr auto NO_SKILL_CHOICE = "00";
constexpr size_t PART_COUNT = 6;

// A new object, so that edits do not reach the saved team before it is stored.
Ref<Team> CopyOf(const Ref<Team>& team) {
  if (!team) return nullptr;
  auto copy = MakeRef<Team>(*team);
  copy->manaCoreIds = TeamCache::NormalizeThreeSlotCsv(copy->manaCoreIds);
  return copy;
}

Texts Slots(std::string Team::*text) { return TeamCache::GetTeamSlots(TeamDraft::GetCurrentEditTeam(), text); }

// An index outside the slots makes at() throw std::out_of_range. The value must hold no comma,
// which would be read as a slot boundary next time.
void SetSlot(std::string Team::*text, int slotIndex, const std::string& value) {
  Texts slots = Slots(text);
  slots.at(slotIndex) = value;
  (*TeamDraft::GetCurrentEditTeam()).*text = Join(slots, ",");
}

// Fills up to six parts, so "a:b" becomes "a:b:00:00:00:00" and an empty slot becomes six times
// "00". Extra parts are kept.
Texts SkillTokens(const std::string& slot) {
  Texts tokens = TeamSlots::IsFilled(slot) ? Split(slot, ':') : Texts{};
  if (tokens.size() < PART_COUNT) tokens.resize(PART_COUNT, NO_SKILL_CHOICE);
  return tokens;
}

}  // namespace

void TeamDraft::SetCurrentEditTeam(const Ref<Team>& teamSetupObj) {
  auto current = CopyOf(teamSetupObj);
  // Copied from the current team before the move below empties that variable. Both copies start
  // equal, and a null team clears both.
  Instance().revertEditTeam_ = CopyOf(current);
  Instance().currentEditTeam_ = std::move(current);
}

// Compares the split slots, not the raw texts, so a difference that splitting evens out is no
// change. With no team set, both sides are the same empty slots and the answer is false.
bool TeamDraft::IsCurrentEditTeamDirty() {
  return std::ranges::any_of(
      SLOT_TEXTS, [](auto text) { return Slots(text) != TeamCache::GetTeamSlots(GetRevertEditTeam(), text); });
}

Texts TeamDraft::GetCurrentEditTeamZiboIds() { return Slots(&Team::ziboIds); }
Texts TeamDraft::GetCurrentEditTeamConfigs() { return Slots(&Team::configs); }
Texts TeamDraft::GetCurrentEditTeamPrimalCoreIds() { return Slots(&Team::primalCoreIds); }
Texts TeamDraft::GetCurrentEditTeamManaCoreIds() { return Slots(&Team::manaCoreIds); }
Texts TeamDraft::GetCurrentEditTeamMetaIds() { return Slots(&Team::metaIds); }
std::string TeamDraft::GetCurrentEditTeamSkills() { return Join(Slots(&Team::skills), ","); }

std::vector<Ref<Zibo>> TeamDraft::GetCurrentEditTeamZibos() {
  std::vector<Ref<Zibo>> zibos;
  // Null stays in the list for an empty slot or unknown id, so the index equals the slot, unlike
  // in TeamCache::GetTeamZibos.
  for (const std::string& id : GetCurrentEditTeamZiboIds()) zibos.push_back(CreatureCache::GetZiboById(id));
  return zibos;
}

std::string TeamDraft::GetCurrentEditTeamSkillBySlotAndPartIndex(int slotIndex, int partIndex) {
  const Texts slots = Slots(&Team::skills);
  if (slotIndex < 0 || slotIndex >= std::ssize(slots)) return NO_SKILL_CHOICE;
  const Texts tokens = Split(slots[slotIndex], ':');
  // An empty slot reads "null", a single token, and so counts as no choice. Bad indexes give "00"
  // here, whereas the setters throw.
  if (tokens.size() < 2 || partIndex < 0 || partIndex >= std::ssize(tokens)) return NO_SKILL_CHOICE;
  return SkillSelectionCodec::Normalize(tokens[partIndex]);
}

void TeamDraft::SetCurrentEditTeamZibo(int slotIndex, const std::string& ziboId) {
  SetSlot(&Team::ziboIds, slotIndex, ziboId);
}

void TeamDraft::SetCurrentEditTeamPrimalCore(int slotIndex, const std::string& primalCoreId) {
  SetSlot(&Team::primalCoreIds, slotIndex, primalCoreId);
}

void TeamDraft::SetCurrentEditTeamManaCore(int slotIndex, const std::string& manaCoreId) {
  SetSlot(&Team::manaCoreIds, slotIndex, manaCoreId);
}

void TeamDraft::SetCurrentEditTeamMeta(int slotIndex, const std::string& metaId) {
  SetSlot(&Team::metaIds, slotIndex, metaId);
}

void TeamDraft::SetCurrentEditTeamConfig(int slotIndex, const std::string& config) {
  SetSlot(&Team::configs, slotIndex, config);
}

// Changes one part and keeps the others. For part 2 of an empty slot the result is
// "00:00:x:00:00:00", with x the encoded choice.
void TeamDraft::SetCurrentEditTeamSkill(int slotIndex, int partIndex, int skillIndex, int levelIndex) {
  Texts tokens = SkillTokens(Slots(&Team::skills).at(slotIndex));
  tokens.at(partIndex) = SkillSelectionCodec::Encode(skillIndex, levelIndex);
  SetSlot(&Team::skills, slotIndex, Join(tokens, ":"));
}

void TeamDraft::ResetCurrentEditTeamManaCore(int slotIndex) {
  SetSlot(&Team::manaCoreIds, slotIndex, TeamSlots::EMPTY);
}

void TeamDraft::ResetCurrentEditTeamMeta(int slotIndex) { SetSlot(&Team::metaIds, slotIndex, TeamSlots::EMPTY); }

// Writes six explicit "00" parts, not the "null" used to empty the other fields.
void TeamDraft::ResetCurrentEditTeamSkill(int slotIndex) {
  SetSlot(&Team::skills, slotIndex, Join(Texts(PART_COUNT, NO_SKILL_CHOICE), ":"));
}

}  // namespace wendle
