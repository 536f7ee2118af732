/*
 * Finds the catalogue skill that a body part uses and keeps it on the part. A changed selection
 * clears `calculated`, and the next `GetZiboSkillBase` looks the skill up again. The kept skill
 * does not follow direct changes to `id`, `level` or `evoLevel`; after those, call
 * `RecalculateZiboSkillBase`.
 */
#include "data/records/creature/part.h"

#include "base/log.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {
namespace {

Ref<const ZiboSkillBase> LookUpSkill(const std::string& partId, int level) {
  const auto partBase = ZiboDatabaseHelper::GetPartBase(partId);
  return partBase ? ZiboDatabaseHelper::GetZiboSkillBase(partBase, level) : nullptr;
}

// `calculated` alone is not enough: a part read from JSON can have it set while its skill has no
// catalogue link, and then `isSelection` is still false.
bool IsResolved(const Part& part) { return part.calculated && part.ziboSkill && part.ziboSkill->isSelection; }

// An absent skill is kept too, so a failed lookup is not repeated until the selection changes.
Ref<const ZiboSkillBase> KeepAsSelection(Part& part, const Ref<const ZiboSkillBase>& skill) {
  part.ziboSkill = MakeRef<ZiboSkill>(ZiboSkill{.ziboSkillBase = skill, .isSelection = true});
  part.calculated = true;
  return skill;
}

// A morph stands in for the default skill too; an explicit evolution always means the part's own line.
std::string SelectedPartId(const Part& part) {
  const bool takesMorph = part.skillIndex == Part::DEFAULT_SKILL || part.skillIndex == Part::MORPH_SKILL;
  if (takesMorph && part.HasMorph()) return part.morphPartId;
  // With `evoLevel` 3, index 0 gives evolution 3 and index 1 gives evolution 1. Index 4 without a
  // morph does not get here, as `GetZiboSkillBase` has already turned it into 0.
  return SkillDescHelper::GetPartId(part.id, part.skillIndex > 0 ? part.skillIndex : part.evoLevel);
}

}  // namespace

Ref<const ZiboSkillBase> Part::GetZiboSkillBase(bool isMonster) {
  if (isMonster) return GetMonsterSkillBase();
  SetSkillSelection(skillIndex, levelIndex);  // the morph may have been extracted since it was chosen
  if (IsResolved(*this)) return ziboSkill->ziboSkillBase;

  const auto skill = LookUpSkill(SelectedPartId(*this), levelIndex > 0 ? levelIndex : level);
  if (!skill) Log::Error("Have you forgotten to resync database in Editor?");
  return KeepAsSelection(*this, skill);
}

Ref<const ZiboSkillBase> Part::GetMonsterSkillBase() {
  return IsResolved(*this) ? ziboSkill->ziboSkillBase : KeepAsSelection(*this, LookUpSkill(id, level));
}

Ref<const ZiboSkillBase> Part::RecalculateZiboSkillBase(bool isMonster) {
  calculated = false;
  return GetZiboSkillBase(isMonster);
}

Ref<const ZiboSkillBase> Part::GetStaticZiboSkillBase(int skillLevel, int evolution) {
  const auto skill = LookUpSkill(SkillDescHelper::GetPartId(id, evolution), skillLevel);
  // `isSelection` stays false, so the next `GetZiboSkillBase` replaces this preview with the real
  // selection.
  ziboSkill = MakeRef<ZiboSkill>(ZiboSkill{.ziboSkillBase = skill});
  return skill;
}

void Part::SetSkillSelection(int newSkillIndex, int newLevelIndex) {
  if (newSkillIndex == MORPH_SKILL && !HasMorph()) newSkillIndex = DEFAULT_SKILL;
  // `GetZiboSkillBase` comes through here on each call for a player's creature; without this
  // return the kept skill would be dropped every time.
  if (newSkillIndex == skillIndex && newLevelIndex == levelIndex) return;
  calculated = false;
  skillIndex = newSkillIndex;
  levelIndex = newLevelIndex;
}

bool Part::HasMorph() const { return !IsWhiteSpace(morphPartId); }

}  // namespace wendle
